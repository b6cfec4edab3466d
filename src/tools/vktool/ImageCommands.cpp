// vktool's picture commands: what a picture file holds, its decoded pixels, and how a palette
// screen would show it.
#include "tools/vktool/ImageCommands.h"

#include <charconv>
#include <cstdio>
#include <iostream>

#include "common/Files.h"
#include "common/Translate.h"
#include "images/BmpReader.h"
#include "images/ColorReduction.h"
#include "images/GifDecoder.h"
#include "images/ImageLoader.h"
#include "images/JpegDecoder.h"
#include "images/PngDecoder.h"
#include "images/ScreenPalette.h"

namespace vktool {
namespace {

using namespace images;

// A picture file read whole: its frames' pixels and what the tool tells about it.
struct TPicture {
  std::string format;
  // Extra facts about the format; only PNG fills them in.
  std::string details;
  int bitsPerPixel = 0;
  std::vector<TBitmap> frames;
  // Empty for a picture with a single frame. Info prints it only when it is set.
  std::string loops;
  // Stays "none" unless the GIF has a mask or the PNG names a transparent colour.
  std::string transparency = "none";
};

std::string HexColour(TRgb c) {
  char text[8];
  // Two upper-case hex digits per channel: R 255, G 128, B 0 gives "#FF8000". The buffer holds the
  // '#', the six digits and the terminator.
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c.R, c.G, c.B);
  return text;
}

// Cell i of a GIF's strip: frame i as it is shown, over the frames before it.
TBitmap StripCell(const TBitmap& strip, int cell, int32_t width) {
  // The strip holds all frames side by side in 24-bit rows, so cell i starts 3*i*width bytes into
  // each scan line. With width 10, cell 2 starts at byte 60.
  TBitmap frame(width, strip.Height(), TPixelFormat::pf24bit);
  for (int32_t y = 0; y < frame.Height(); ++y)
    std::copy_n(strip.ScanLine(y) + 3 * static_cast<size_t>(cell) * width, 3 * static_cast<size_t>(width),
                frame.ScanLine(y));
  return frame;
}

TPicture ReadGif(const std::string& data) {
  TPicture picture;
  TGif gif;
  gif.LoadFromStream(data);
  picture.format = gif.Signature;
  // The bit count is the smallest power of two that covers the largest colour table, and never
  // less than 1. A 256-entry table gives 8, and a 5-entry table gives 3.
  size_t largestTable = 2;
  for (const TPalette& table : gif.ColorTables) largestTable = std::max(largestTable, table.size());
  while ((size_t{1} << picture.bitsPerPixel) < largestTable) ++picture.bitsPerPixel;
  TBitmap mask;
  const TBitmap strip = gif.GetStripBitmap(mask);
  for (int i = 0; i < gif.ImageCount(); ++i) picture.frames.push_back(StripCell(strip, i, gif.ScreenWidth));
  if (gif.ImageCount() > 1)
    picture.loops = gif.LoopCount >= 1 ? "plays " + std::to_string(gif.LoopCount) + " times" : "loops for ever";
  if (gif.Transparent()) picture.transparency = "mask";
  return picture;
}

TPicture ReadPng(const std::string& data) {
  TPicture picture;
  TPngBitmap png;
  png.LoadFromStream(data);
  const auto* header = png.Chunks().Find<TChunkIHDR>();
  picture.format = "PNG";
  picture.details = "colour type " + std::to_string(header->ColorType()) + ", " + std::to_string(header->BitDepth()) +
                    "-bit samples" + (png.Interlaced() ? ", interlaced" : "");
  picture.bitsPerPixel = png.BitsPerPixel();
  if (png.Transparent) picture.transparency = "colour " + HexColour(png.TransparentColor);
  // The decoder is itself a bitmap, and its bitmap part is moved into the frame list. Nothing
  // reads png after this.
  picture.frames.push_back(std::move(static_cast<TBitmap&>(png)));
  return picture;
}

// Data that is none of the picture formats.
class EPictureKind : public common::Exception {
public:
  EPictureKind() : common::Exception("not a BMP, GIF, JPEG or PNG picture") {}
};

TPicture DecodePicture(const std::string& data) {
  TPicture picture;
  // Only the first eight bytes decide the type; a shorter file is passed whole.
  switch (DetectImageType(std::string_view(data).substr(0, 8))) {
    case TImageType::itGIF87:
    // The GIF and PNG readers work out their own bit depth, so they return at once and skip the
    // step below.
    case TImageType::itGIF89: return ReadGif(data);
    case TImageType::itPNG: return ReadPng(data);
    case TImageType::itBMP:
      picture.format = "BMP";
      picture.frames.push_back(ReadBmp(data));
      break;
    case TImageType::itJPEG:
      picture.format = "JPEG";
      picture.frames.push_back(ReadJpeg(data, 24));
      break;
    case TImageType::itUnknown: throw EPictureKind();
  }
  // BMP and JPEG give one frame each, and that frame's own pixel format gives the bit count. JPEG
  // is decoded at 24 bits.
  picture.bitsPerPixel = picture.frames.front().BitsPerPixel();
  return picture;
}

TPicture ReadPicture(const std::string& file) {
  const std::string data = common::ReadRegularFile(file, images::MaxImageFileBytes);
  try {
    return DecodePicture(data);
  } catch (const std::exception& error) {
    // The decoders know what is wrong but not which file it is.
    throw common::Exception(common::BareFileName(file) + ": " + common::UserMessage(error));
  }
}

struct TImageOptions {
  std::string file;
  std::optional<std::string> output, frame, screenBits;
};

int Info(const TImageOptions& options) {
  const TPicture picture = ReadPicture(options.file);
  const TBitmap& first = picture.frames.front();
  std::cout << common::BareFileName(options.file) << "\n"
            << "  Format: " << picture.format << (picture.details.empty() ? "" : " (" + picture.details + ")") << "\n"
            << "  Size: " << first.Width() << " x " << first.Height() << "\n"
            << "  Bits per pixel: " << picture.bitsPerPixel << "\n"
            << "  Frames: " << picture.frames.size() << (picture.loops.empty() ? "" : " (" + picture.loops + ")") << "\n"
            << "  Transparency: " << picture.transparency << "\n";
  return 0;
}

int Decode(const TImageOptions& options) {
  const TPicture picture = ReadPicture(options.file);
  // --frame counts from 1 and is parsed against the number of frames. Without it, the first frame
  // is written.
  const size_t frame = options.frame ? ParsePosition(*options.frame, picture.frames.size()) : 1;
  // RunImage calls Decode only when -o was given, so output is set.
  WriteOutput(*options.output, ToPpm(picture.frames[frame - 1]));
  return 0;
}

int Reduce(const TImageOptions& options) {
  // Compares the optional value with each string, so an absent option would also fail here.
  if (options.screenBits != "4" && options.screenBits != "8")
    throw EUsage(common::Tr("vktool", "--screen-bits must be 4 or 8"));
  const TPicture picture = ReadPicture(options.file);
  SetScreenColorClass(*options.screenBits == "4" ? 4 : 8);
  // Only the first frame is reduced. A null result is reported as an empty picture.
  const std::unique_ptr<TBitmap> reduced = PrepareForScreen(picture.frames.front());
  if (!reduced) throw common::Exception(common::BareFileName(options.file) + ": the picture is empty");
  WriteOutput(*options.output, ToPpm(*reduced));
  return 0;
}

}  // namespace

int RunImage(TArgs& args) {
  TImageOptions options;
  options.output = args.TakeOption("-o");
  options.frame = args.TakeOption("--frame");
  options.screenBits = args.TakeOption("--screen-bits");
  const std::vector<std::string> words = args.Expect(2);
  options.file = words[1];
  const std::string& command = words[0];
  // Each command runs only with its own options. An extra option, or a missing required one, falls
  // through to the usage error.
  if (command == "info" && !options.output && !options.frame && !options.screenBits) return Info(options);
  if (command == "decode" && options.output && !options.screenBits) return Decode(options);
  if (command == "reduce" && options.output && options.screenBits && !options.frame) return Reduce(options);
  throw args.UsageError();
}

}  // namespace vktool
