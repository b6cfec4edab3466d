#pragma once
// IMS content packages: a zip file with imsmanifest.xml at its root, whose resources list the
// XML files of a question format and the files each one uses.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "questions/exchange/ExchangeFormat.h"
#include "questions/exchange/ExchangeQuestion.h"
#include "questions/exchange/ZipArchive.h"

namespace questions {

constexpr std::string_view ManifestName = "imsmanifest.xml";
// Where the exports keep the questions' pictures inside a package.
constexpr std::string_view PackagePictureFolder = "images/";

struct TPackageResource {
  std::string Identifier, Type, Href;      // Href as the manifest writes it (URL-encoded)
  std::vector<std::string> Files;          // the files it uses, itself included (URL-encoded)
  std::vector<std::string> Dependencies;   // identifiers of the resources it needs
  std::vector<std::string> Keywords;       // of its metadata (topic areas), UTF-8
  // Its XML file: the href, or where a manifest leaves that out, the first XML file it lists.
  std::string MainFile() const;
};

// The manifest of a package of resources (IMS Content Packaging 1.1).
std::string WriteManifest(const std::vector<TPackageResource>& resources);

// A package read from memory: the zip archive with its manifest. Throws EExchangeError naming
// fileName when the zip file is refused (see TZipReader) or holds no readable manifest. data must
// outlive the package.
class TContentPackage {
public:
  TContentPackage(std::string_view data, std::string_view fileName);

  const std::vector<TPackageResource>& Resources() const { return resources_; }
  // The resources that isType is true of and that name an XML file, each file once: a manifest may
  // name one file under many resources, which would bring its questions in as often.
  std::vector<const TPackageResource*> Documents(bool (*isType)(std::string_view type)) const;
  // The XML file that a resource's href names. Throws EExchangeError when it is missing or too
  // large to be read whole.
  std::string ReadXml(const std::string& href) const;
  // The pictures that the XML file at href refers to, by paths relative to it, or from the
  // package's root after "$IMS-CC-FILEBASE$/". Valid while the package lives.
  TPictureLookup PicturesOf(const std::string& href) const;

private:
  std::string fileName_;
  TZipReader zip_;
  std::vector<TPackageResource> resources_;
};

// Whether a resource type is QTI 1.2 (an assessment, a bank) or a QTI 2.x item or test.
bool IsQti12Resource(std::string_view type);
bool IsQti2ItemResource(std::string_view type);
bool IsQti2TestResource(std::string_view type);

// How surely data is a package of resources that isQuestions is true of: certain when its
// manifest lists one, no when it lists none or cannot be read.
TRecognition PackageRecognition(std::string_view data, bool (*isQuestions)(std::string_view type));

// Adds the pictures of item to zip under folder ("images/"), each only once: added holds the names
// already there. Their hrefs go to files, those added before included.
void AddPictures(const TExportItem& item, std::string_view folder, std::set<std::string>& added,
                 std::vector<std::string>& files, TZipWriter& zip);

// The package's path for a decoded reference (see UrlPath) from the file at base ("images/a b.png"
// from "items/q.xml" is "items/images/a b.png"), or empty when it leaves the package.
std::string PackagePath(std::string_view base, std::string_view reference);

}  // namespace questions
