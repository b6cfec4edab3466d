/*
 * Reads and writes IMS content packages held as zip archives. The constructor reads
 * imsmanifest.xml and turns each resource element into a TPackageResource through ReadResource.
 * Documents, ReadXml and PicturesOf then find files through UrlPath and PackagePath, and a path
 * that climbs out of the package counts as absent. For writing, WriteManifest produces the
 * manifest, and AddPictures puts each picture into a TZipWriter once while recording its href.
 * PackageRecognition builds a package and reports certain as soon as one resource type matches.
 */
#include "questions/exchange/ContentPackage.h"

#include <algorithm>

#include "common/Translate.h"
#include "questions/exchange/XmlDocument.h"

namespace questions {
namespace {

using namespace xml;

// A reference that starts with this prefix is resolved from the package's root, ignoring the
// folder of the file that refers to it.
constexpr std::string_view FileBasePrefix = "$IMS-CC-FILEBASE$/";

TPackageResource ReadResource(const xmlNode* element) {
  TPackageResource resource{Attribute(element, "identifier"), Attribute(element, "type"), Attribute(element, "href"), {}, {}, {}};
  // Only direct children are read, so file and dependency elements nested deeper are ignored.
  for (const xmlNode* node = element->children; node; node = node->next) {
    if (IsElement(node, "file")) resource.Files.push_back(Attribute(node, "href"));
    if (IsElement(node, "dependency")) resource.Dependencies.push_back(Attribute(node, "identifierref"));
  }
  // Keywords of the resource's own metadata, in any metadata schema: <keyword><string>.
  for (const xmlNode* keyword : Descendants(Child(element, "metadata"), "keyword")) {
    std::vector<const xmlNode*> strings = Descendants(keyword, "string");
    // A keyword without string children counts as its own text, so both
    // <keyword><string>x</string></keyword> and <keyword>x</keyword> give "x". Text that trims to
    // nothing is dropped.
    if (strings.empty()) strings.push_back(keyword);
    for (const xmlNode* text : strings)
      if (const std::string word(Trim(AllTextOf(text))); !word.empty()) resource.Keywords.emplace_back(word);
  }
  return resource;
}

}  // namespace

std::string TPackageResource::MainFile() const {
  // The href wins even when it is not XML; the ".xml" test on files is case-sensitive.
  if (!Href.empty()) return Href;
  for (const std::string& file : Files)
    if (file.ends_with(".xml")) return file;
  return {};
}

std::string PackagePath(std::string_view base, std::string_view reference) {
  std::string joined;
  // Only base's folder is kept: for "items/q.xml" the prefix is "items/", and for "" or "q.xml"
  // find_last_of gives npos, so npos + 1 is 0 and the prefix is empty.
  if (reference.starts_with(FileBasePrefix)) joined = reference.substr(FileBasePrefix.size());
  else joined = std::string(base.substr(0, base.find_last_of('/') + 1)) + std::string(reference);
  std::vector<std::string> parts;
  size_t start = 0;
  // The <= also takes the text after the last slash. For example, "items/../a.png" pushes "items",
  // pops it on "..", then pushes "a.png".
  while (start <= joined.size()) {
    size_t end = joined.find('/', start);
    if (end == std::string::npos) end = joined.size();
    const std::string part = joined.substr(start, end - start);
    if (part == "..") {
      // A ".." with nothing left to pop climbs out of the package; callers treat the empty result
      // as not found.
      if (parts.empty()) return {};
      parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string path;
  // Parts are joined with single slashes, so leading and repeated slashes disappear.
  for (const std::string& part : parts) path += (path.empty() ? "" : "/") + part;
  return path;
}

bool IsQti12Resource(std::string_view type) { return type.starts_with("imsqti_xmlv1p2"); }
bool IsQti2ItemResource(std::string_view type) { return type.starts_with("imsqti_item_xmlv2p"); }
bool IsQti2TestResource(std::string_view type) { return type.starts_with("imsqti_test_xmlv2p"); }

TRecognition PackageRecognition(std::string_view data, bool (*isQuestions)(std::string_view type)) {
  // Any common::Exception from the zip or the manifest means the data is not recognised rather
  // than an error.
  try {
    const TContentPackage package(data, "package");
    for (const TPackageResource& resource : package.Resources())
      if (isQuestions(resource.Type)) return TRecognition::rCertain;
  } catch (const common::Exception&) {
  }
  return TRecognition::rNo;
}

void AddPictures(const TExportItem& item, std::string_view folder, std::set<std::string>& added,
                 std::vector<std::string>& files, TZipWriter& zip) {
  const auto add = [&](const std::string& name, const std::string& bytes) {
    const std::string href = std::string(folder) + PercentEncode(name);
    // The href is percent-encoded and listed once. The zip entry keeps the raw name, is stored
    // uncompressed, and is keyed in added by that raw name.
    if (std::find(files.begin(), files.end(), href) == files.end()) files.push_back(href);
    if (added.insert(name).second) zip.Add(std::string(folder) + name, bytes, TZipWriter::TStorage::sStored);
  };
  if (!item.PictureName.empty()) add(item.PictureName, item.PictureBytes);
  for (const TExportItem::TAnswerPicture& picture : item.AnswerPictures) add(picture.Name, picture.Bytes);
}

std::string WriteManifest(const std::vector<TPackageResource>& resources) {
  TWriter xml;
  xml.StartDocument();
  xml.Start("manifest");
  xml.Attribute("xmlns", "http://www.imsglobal.org/xsd/imscp_v1p1");
  xml.Attribute("identifier", "MANIFEST");
  // The organizations element is written empty.
  xml.Start("organizations");
  xml.End();
  xml.Start("resources");
  for (const TPackageResource& resource : resources) {
    xml.Start("resource");
    xml.Attribute("identifier", resource.Identifier);
    xml.Attribute("type", resource.Type);
    if (!resource.Href.empty()) xml.Attribute("href", resource.Href);
    if (!resource.Keywords.empty()) {
      // IEEE LOM, the metadata that content packages carry, with the topic areas as keywords.
      xml.Start("metadata");
      // The three End calls below close general, lom and metadata in that order.
      xml.Start("lom");
      xml.Attribute("xmlns", "http://ltsc.ieee.org/xsd/LOM");
      xml.Start("general");
      for (const std::string& keyword : resource.Keywords) {
        xml.Start("keyword");
        xml.Element("string", keyword);
        xml.End();
      }
      xml.End();
      xml.End();
      xml.End();
    }
    for (const std::string& file : resource.Files) {
      xml.Start("file");
      xml.Attribute("href", file);
      xml.End();
    }
    for (const std::string& dependency : resource.Dependencies) {
      xml.Start("dependency");
      xml.Attribute("identifierref", dependency);
      xml.End();
    }
    xml.End();
  }
  xml.End();
  xml.End();
  return xml.Finish();
}

TContentPackage::TContentPackage(std::string_view data, std::string_view fileName)
    : fileName_(fileName), zip_(data, fileName) {
  // The manifest must sit at the zip's root under exactly this name.
  const std::optional<std::string> manifest = zip_.Read(std::string(ManifestName), MaxExchangeFileSize);
  if (!manifest)
    throw EExchangeError(
        fileName_, 0,
        common::Args(common::Tr("ContentPackage", "the zip file is no IMS content package: it holds no %1"),
                     {ManifestName}));
  const TDocument doc = Parse(*manifest, fileName_ + "/" + std::string(ManifestName));
  const xmlNode* root = xmlDocGetRootElement(doc.get());
  if (!root || !IsElement(root, "manifest"))
    throw EExchangeError(fileName_ + "/" + std::string(ManifestName), 0,
                         common::Tr("ContentPackage", "the manifest's root element is not <manifest>"));
  for (const xmlNode* resource : Descendants(Child(root, "resources"), "resource"))
    resources_.push_back(ReadResource(resource));
}

std::vector<const TPackageResource*> TContentPackage::Documents(bool (*isType)(std::string_view type)) const {
  std::vector<const TPackageResource*> documents;
  std::set<std::string> files;
  for (const TPackageResource& resource : resources_) {
    const std::string file = resource.MainFile();
    // Files are deduplicated by their decoded, normalised path, so "a%20b.xml" and "./a b.xml"
    // count once. Only resources of the asked type that have a main file are recorded.
    if (isType(resource.Type) && !file.empty() && files.insert(PackagePath("", UrlPath(file))).second)
      documents.push_back(&resource);
  }
  return documents;
}

std::string TContentPackage::ReadXml(const std::string& href) const {
  const std::string path = PackagePath("", UrlPath(href));
  // A path that leaves the package is reported the same way as a missing file.
  std::optional<std::string> data = path.empty() ? std::nullopt : zip_.Read(path, MaxExchangeFileSize);
  if (!data)
    throw EExchangeError(
        fileName_, 0,
        common::Args(common::Tr("ContentPackage", "the manifest lists %1, which the zip file does not hold"), {href}));
  return std::move(*data);
}

TPictureLookup TContentPackage::PicturesOf(const std::string& href) const {
  const std::string base = PackagePath("", UrlPath(href));
  // The lambda captures this, so it is only usable while the package lives. Each source is
  // resolved relative to the XML file's folder.
  return [this, base](std::string_view source) -> std::optional<std::string> {
    const std::string path = PackagePath(base, source);
    const std::optional<uint64_t> size = path.empty() ? std::nullopt : zip_.SizeOf(path);
    if (!size) return std::nullopt;
    // The size is checked before reading, so a picture that is too large throws EPictureTooLarge
    // instead of being read. A picture that is absent gives nullopt.
    if (*size > MaxExchangePictureSize) throw EPictureTooLarge(path);
    return zip_.Read(path, MaxExchangePictureSize);
  };
}

}  // namespace questions
