/*
 * Decodes a JPEG held in memory into a TBitmap with libjpeg, whose error handlers longjmp back to
 * ReadJpeg's setjmp, where the decompressor is destroyed and an EJpegError thrown. A progress
 * monitor in the same struct stops files with too many scans. After the header, ChooseOutput picks
 * the output form, the bitmap is checked and sized, rows are decoded into its scanlines (CMYK
 * through a row buffer turned into BGR), and palettes are set once all rows are in.
 */
#include "images/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "common/Translate.h"
#include "images/ScreenPalette.h"

namespace images {
namespace {

// libjpeg's own working memory (whole-image coefficient buffers of progressive files).
constexpr long MaxJpegWorkingMemory = static_cast<long>(3 * MaxDecodedBytes);

// pub must stay the first member: cinfo->err points at it, and the handlers cast that pointer back
// to the whole struct to reach jump and message.
struct TErrorManager {
  jpeg_error_mgr pub;
  jpeg_progress_mgr progress;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// No C++ object with a destructor lives between libjpeg and the setjmp in ReadJpeg, so leaving
// libjpeg by longjmp is safe; the exception is thrown from ReadJpeg itself.
[[noreturn]] void Fail(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<TErrorManager*>(cinfo->err);
  std::longjmp(err->jump, 1);
}

[[noreturn]] void ErrorExit(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<TErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  Fail(cinfo);
}

// Warnings are silent, except those that mean the data was cut short: libjpeg would fill the
// rest of the picture with grey and call it a success.
void EmitMessage(j_common_ptr cinfo, int level) {
  // Negative levels are libjpeg's warnings; zero and above are trace messages, which are dropped.
  if (level >= 0) return;
  const int code = cinfo->err->msg_code;
  if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER) ErrorExit(cinfo);
}

void Progress(j_common_ptr cinfo) {
  auto* dinfo = reinterpret_cast<j_decompress_ptr>(cinfo);
  // input_scan_number counts the scans read so far, so the 501st scan of a progressive file fails.
  if (dinfo->input_scan_number > MaxJpegScans) {
    auto* err = reinterpret_cast<TErrorManager*>(cinfo->err);
    std::snprintf(err->message, sizeof err->message, "The JPEG image has too many scans.");
    Fail(cinfo);
  }
}

enum class TOutput { Bgr, Grey, ScreenPalette, OwnPalette, Cmyk };

// For example a colour YCbCr file gives Bgr on class 24, ScreenPalette on class 8 and OwnPalette
// on class 4; a one-component file on class 8 or 4 gives Grey; CMYK and YCCK files give Cmyk on
// any class.
TOutput ChooseOutput(const jpeg_decompress_struct& cinfo, int screenColorClass) {
  if (cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK) return TOutput::Cmyk;
  if (screenColorClass > 8) return TOutput::Bgr;
  if (cinfo.num_components == 1) return TOutput::Grey;
  return screenColorClass == 8 ? TOutput::ScreenPalette : TOutput::OwnPalette;
}

void Configure(jpeg_decompress_struct& cinfo, TOutput output) {
  switch (output) {
    case TOutput::Bgr: cinfo.out_color_space = JCS_EXT_BGR; break;
    case TOutput::Cmyk: cinfo.out_color_space = JCS_CMYK; break;
    case TOutput::Grey: cinfo.out_color_space = JCS_GRAYSCALE; break;
    case TOutput::ScreenPalette: {
      const TPalette& palette = ScreenPalette();
      cinfo.out_color_space = JCS_RGB;
      cinfo.quantize_colors = TRUE;
      cinfo.dither_mode = JDITHER_FS;
      // The colormap lives in libjpeg's image pool and is freed with it; supplying it makes
      // libjpeg dither to the screen palette's colours, one row each for red, green and blue.
      cinfo.colormap = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                  static_cast<JDIMENSION>(palette.size()), 3);
      for (size_t i = 0; i < palette.size(); ++i) {
        cinfo.colormap[0][i] = palette[i].R;
        cinfo.colormap[1][i] = palette[i].G;
        cinfo.colormap[2][i] = palette[i].B;
      }
      cinfo.actual_number_of_colors = static_cast<int>(palette.size());
      break;
    }
    case TOutput::OwnPalette:
      cinfo.out_color_space = JCS_RGB;
      cinfo.quantize_colors = TRUE;
      cinfo.desired_number_of_colors = 256;
      cinfo.two_pass_quantize = TRUE;
      cinfo.dither_mode = JDITHER_FS;
      break;
  }
}

// Adobe writes CMYK inverted (0 = full ink), which is what nearly every CMYK JPEG holds.
void CmykRowToBgr(const uint8_t* cmyk, uint8_t* bgr, JDIMENSION width) {
  for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, bgr += 3) {
    const unsigned k = cmyk[3];
    // With inverted samples 255 means no ink: cyan 255 with black 255 gives red 255, and cyan 128
    // with black 255 gives red 128.
    bgr[0] = static_cast<uint8_t>(cmyk[2] * k / 255);
    bgr[1] = static_cast<uint8_t>(cmyk[1] * k / 255);
    bgr[2] = static_cast<uint8_t>(cmyk[0] * k / 255);
  }
}

}  // namespace

TBitmap ReadJpeg(std::string_view data, int screenColorClass) {
  TBitmap bitmap;
  std::vector<uint8_t> cmykRow;
  jpeg_decompress_struct cinfo;
  TErrorManager err;
  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = ErrorExit;
  err.pub.emit_message = EmitMessage;
  err.message[0] = '\0';
  // The size error is only noted inside the try and thrown after the decompressor is destroyed, so
  // libjpeg's memory is freed first.
  bool tooLarge = false;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    throw EJpegError(common::Args(common::Tr("JpegDecoder", "JPEG error: %1", "%1 is the JPEG library's own message"),
                                  {err.message}));
  }
  jpeg_create_decompress(&cinfo);
  cinfo.mem->max_memory_to_use = MaxJpegWorkingMemory;
  err.progress.progress_monitor = Progress;
  cinfo.progress = &err.progress;
  // libjpeg reads from data in place, so data must stay alive until decoding ends.
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(data.data()), static_cast<unsigned long>(data.size()));
  jpeg_read_header(&cinfo, TRUE);
  const TOutput output = ChooseOutput(cinfo, screenColorClass);
  const TPixelFormat format =
      output == TOutput::Bgr || output == TOutput::Cmyk ? TPixelFormat::pf24bit : TPixelFormat::pf8bit;
  try {
    // Limits are checked from the header before SetSize, so an oversized image is refused before
    // its pixels are allocated.
    TBitmap::CheckLimits(cinfo.image_width, cinfo.image_height, format);
    bitmap.SetSize(static_cast<int32_t>(cinfo.image_width), static_cast<int32_t>(cinfo.image_height), format);
    if (output == TOutput::Cmyk) cmykRow.resize(static_cast<size_t>(cinfo.image_width) * 4);
  } catch (const EImageTooLarge&) {
    tooLarge = true;
  }
  if (tooLarge) {
    jpeg_destroy_decompress(&cinfo);
    throw EImageTooLarge(cinfo.image_width, cinfo.image_height);
  }
  Configure(cinfo, output);
  jpeg_start_decompress(&cinfo);
  while (cinfo.output_scanline < cinfo.output_height) {
    const int32_t y = static_cast<int32_t>(cinfo.output_scanline);
    JSAMPROW row = output == TOutput::Cmyk ? cmykRow.data() : bitmap.ScanLine(y);
    jpeg_read_scanlines(&cinfo, &row, 1);
    if (output == TOutput::Cmyk) CmykRowToBgr(cmykRow.data(), bitmap.ScanLine(y), cinfo.output_width);
  }
  if (output == TOutput::Grey) bitmap.SetPalette(GreyRamp(256));
  if (output == TOutput::ScreenPalette) bitmap.SetPalette(ScreenPalette());
  if (output == TOutput::OwnPalette) {
    // After two-pass quantizing, actual_number_of_colors and colormap hold the palette libjpeg
    // chose, which may have fewer than 256 entries.
    TPalette palette(static_cast<size_t>(cinfo.actual_number_of_colors));
    for (size_t i = 0; i < palette.size(); ++i)
      palette[i] = {cinfo.colormap[0][i], cinfo.colormap[1][i], cinfo.colormap[2][i]};
    bitmap.SetPalette(std::move(palette));
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return bitmap;
}

}  // namespace images
