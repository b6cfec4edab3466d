// Decodes the same PNG and GIF files with our decoders and with libpng, libspng and giflib, and
// prints each peer's time beside ours as a ratio (ours / peer: below 1 means we are faster) with
// its goal.
// The pictures are made once with ImageMagick into bench-images/ beside the working folder.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "BenchSupport.h"
#include "common/Files.h"
#include "images/GifDecoder.h"
#include "images/PngDecoder.h"

#include <libdeflate.h>

#ifdef HAVE_LIBPNG
#include <png.h>
#endif
#ifdef HAVE_SPNG
#include <spng.h>
#endif
#ifdef HAVE_GIFLIB
#include <gif_lib.h>
#endif

namespace fs = std::filesystem;

namespace {

// Makes a picture with ImageMagick unless it is there already; the output file name follows
// command directly (so that a format prefix such as "png8:" can end it).
std::string Picture(const std::string& name, const std::string& command) {
  const fs::path dir = "bench-images";
  fs::create_directories(dir);
  const fs::path file = dir / name;
  if (!fs::exists(file)) {
    const std::string full = "/usr/bin/convert " + command + file.string();
    if (std::system(full.c_str()) != 0) {
      std::fprintf(stderr, "could not make %s\n", name.c_str());
      std::exit(1);
    }
  }
  return common::ReadWholeFile(file);
}

// The rows asked for on the command line (parts of their names), or every row.
std::vector<std::string> wantedRows;
bool Wanted(const char* what) {
  if (wantedRows.empty()) return true;
  for (const std::string& part : wantedRows)
    if (std::string_view(what).find(part) != std::string_view::npos) return true;
  return false;
}

// Keeps the optimiser from dropping a decode whose result is unused.
volatile uint8_t sink;
void Use(const uint8_t* p) { sink = p ? *p : 0; }

#ifdef HAVE_LIBPNG
// Row by row into one buffer, as our decoder does: palette images stay indices, truecolour ones
// become blue, green, red.
void DecodeLibpng(const std::string& data) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  struct TSource {
    const std::string* data;
    size_t pos;
  } source{&data, 0};
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fprintf(stderr, "libpng failed\n");
    std::exit(1);
  }
  png_set_read_fn(png, &source, [](png_structp p, png_bytep out, png_size_t count) {
    auto* s = static_cast<TSource*>(png_get_io_ptr(p));
    std::memcpy(out, s->data->data() + s->pos, count);
    s->pos += count;
  });
  png_read_info(png, info);
  const int colorType = png_get_color_type(png, info);
  if (colorType == PNG_COLOR_TYPE_RGB || colorType == PNG_COLOR_TYPE_RGB_ALPHA) png_set_bgr(png);
  if (colorType & PNG_COLOR_MASK_ALPHA) png_set_strip_alpha(png);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  const size_t rowBytes = png_get_rowbytes(png, info);
  std::vector<uint8_t> pixels(rowBytes * height);
  for (int pass = 0; pass < passes; ++pass)
    for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, pixels.data() + y * rowBytes, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  Use(pixels.data());
}
#endif

#ifdef HAVE_SPNG
void DecodeSpng(const std::string& data, int format) {
  spng_ctx* ctx = spng_ctx_new(0);
  spng_set_png_buffer(ctx, data.data(), data.size());
  size_t size = 0;
  spng_decoded_image_size(ctx, format, &size);
  std::vector<uint8_t> pixels(size);
  if (spng_decode_image(ctx, pixels.data(), size, format, 0) != 0) {
    std::fprintf(stderr, "libspng failed\n");
    std::exit(1);
  }
  spng_ctx_free(ctx);
  Use(pixels.data());
}
#endif

#ifdef HAVE_GIFLIB
void DecodeGiflib(const std::string& data) {
  struct TSource {
    const std::string* data;
    size_t pos;
  } source{&data, 0};
  int error = 0;
  GifFileType* gif = DGifOpen(&source, [](GifFileType* g, GifByteType* out, int count) {
    auto* s = static_cast<TSource*>(g->UserData);
    const size_t n = std::min<size_t>(static_cast<size_t>(count), s->data->size() - s->pos);
    std::memcpy(out, s->data->data() + s->pos, n);
    s->pos += n;
    return static_cast<int>(n);
  }, &error);
  if (!gif || DGifSlurp(gif) != GIF_OK) {
    std::fprintf(stderr, "giflib failed\n");
    std::exit(1);
  }
  Use(gif->SavedImages[0].RasterBits);
  DGifCloseFile(gif, &error);
}
#endif

void Compare(const char* what, const std::function<void()>& ours, const char* peerName,
             const std::function<void()>& peer, const char* goal) {
  const auto [oursSeconds, peerSeconds] = bench::BestSecondsInTurn(ours, peer);
  bench::PrintRatio(what, oursSeconds, peerName, peerSeconds, goal);
}

[[maybe_unused]] void Skipped(const char* what, const char* peerName) { std::printf("%-44s %s not installed: skipped\n", what, peerName); }

// The image data of a PNG file, its IDAT chunks joined, and the size of its filtered rows.
std::pair<std::string, size_t> ImageData(const std::string& png) {
  std::string data;
  size_t raw = 0;
  for (size_t at = 8; at + 12 <= png.size();) {
    const auto* p = reinterpret_cast<const uint8_t*>(png.data() + at);
    const size_t length = (size_t{p[0]} << 24) | (size_t{p[1]} << 16) | (size_t{p[2]} << 8) | p[3];
    const std::string type = png.substr(at + 4, 4);
    if (type == "IHDR") {
      const auto* h = p + 8;
      const size_t width = (size_t{h[0]} << 24) | (size_t{h[1]} << 16) | (size_t{h[2]} << 8) | h[3];
      const size_t height = (size_t{h[4]} << 24) | (size_t{h[5]} << 16) | (size_t{h[6]} << 8) | h[7];
      raw = height * (width * 8 + 1) * 2;  // room enough for every kind of row, interlaced too
    }
    if (type == "IDAT") data += png.substr(at + 8, length);
    at += length + 12;
  }
  return {data, raw};
}

// The floor: libdeflate inflating the image data alone, into one buffer, without a pixel written.
[[maybe_unused]] void BenchInflateFloor(const char* what, const std::string& png, const std::function<void()>& peer) {
  const auto [data, raw] = ImageData(png);
  std::vector<uint8_t> out(raw);
  libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
  const auto inflate = [&] {
    size_t inflated = 0;
    if (libdeflate_zlib_decompress(decompressor, data.data(), data.size(), out.data(), out.size(), &inflated) !=
        LIBDEFLATE_SUCCESS) {
      std::fprintf(stderr, "libdeflate failed\n");
      std::exit(1);
    }
    Use(out.data());
  };
  const std::string row = std::string(what) + ", libdeflate's inflate alone";
  Compare(row.c_str(), inflate, "libpng", peer, nullptr);
  libdeflate_free_decompressor(decompressor);
}

// Goals are ours / peer at most, or nullptr.
void BenchPng(const char* what, const std::string& data, [[maybe_unused]] int spngFormat, const char* libpngGoal,
              const char* spngGoal) {
  if (!Wanted(what)) return;
  const auto ours = [&] {
    images::TPngBitmap png;
    png.LoadFromStream(data);
    Use(png.Bits());
  };
#ifdef HAVE_LIBPNG
  Compare(what, ours, "libpng", [&] { DecodeLibpng(data); }, libpngGoal);
  BenchInflateFloor(what, data, [&] { DecodeLibpng(data); });
#else
  (void)libpngGoal;
  Skipped(what, "libpng");
#endif
#ifdef HAVE_SPNG
  Compare(what, ours, "libspng", [&] { DecodeSpng(data, spngFormat); }, spngGoal);
#else
  (void)spngGoal;
  Skipped(what, "libspng");
#endif
}

void BenchGif(const char* what, const std::string& data, const char* goal) {
  if (!Wanted(what)) return;
  const auto ours = [&] {
    images::TGif gif;
    gif.LoadFromStream(data);
    Use(gif.Images[0].Pixels.data());
  };
#ifdef HAVE_GIFLIB
  Compare(what, ours, "giflib", [&] { DecodeGiflib(data); }, goal);
#else
  (void)goal;
  Skipped(what, "giflib");
#endif
}

}  // namespace

// Arguments, if any, pick the rows whose names contain one of them: bench_images GIF
int main(int argc, char** argv) {
  wantedRows.assign(argv + 1, argv + argc);
#ifdef HAVE_SPNG
  const int raw = SPNG_FMT_PNG;
#else
  const int raw = 0;
#endif
  const std::string photo = Picture("photo-rgb.png", "-seed 3 -size 2048x1536 plasma:fractal -blur 0x1 -depth 8 "
                                                     "-define png:color-type=2 ");
  BenchPng("PNG truecolour 2048x1536", photo, raw, "at most 0.3", nullptr);
  BenchPng("PNG truecolour+alpha 2048x1536",
           Picture("photo-rgba.png", "bench-images/photo-rgb.png -alpha set -channel A -fx 'i/w' +channel "
                                     "-define png:color-type=6 "),
           raw, "at most 0.3", nullptr);
  BenchPng("PNG palette 2048x1536", Picture("photo-pal.png", "bench-images/photo-rgb.png -colors 250 png8:"), raw,
           "at most 0.45", "at most 0.45");
  BenchPng("PNG truecolour interlaced",
           Picture("photo-rgb-i.png", "bench-images/photo-rgb.png -interlace PNG -define png:color-type=2 "), raw,
           "at most 0.4", "at most 0.4");
  BenchGif("GIF 2048x1536 256 colours", Picture("photo.gif", "bench-images/photo-pal.png "), "at most 0.35");
  BenchGif("GIF 2048x1536 16 colours", Picture("photo16.gif", "bench-images/photo-rgb.png -colors 16 "), "at most 0.15");
  return 0;
}
