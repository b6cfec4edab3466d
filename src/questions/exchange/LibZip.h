#pragma once
// libzip, loaded at the first zip archive rather than with the program: it brings a cryptography
// library that binds thousands of symbols as it loads, and most sessions never open a content
// package. Its functions are called through the table, by their own names: LibZip().zip_close(z).
#include <zip.h>

namespace questions {

#define DUZ_LIBZIP_FUNCTIONS(X)                                                                                    \
  X(zip_close) X(zip_discard) X(zip_error_fini) X(zip_error_init) X(zip_error_strerror) X(zip_fclose)             \
  X(zip_file_add) X(zip_file_get_external_attributes) X(zip_fopen_index) X(zip_fread) X(zip_get_num_entries)     \
  X(zip_open_from_source) X(zip_set_file_compression) X(zip_source_buffer) X(zip_source_buffer_create)           \
  X(zip_source_close) X(zip_source_free) X(zip_source_keep) X(zip_source_open) X(zip_source_read)                \
  X(zip_source_stat) X(zip_stat_index) X(zip_stat_init) X(zip_strerror)

struct TLibZip {
#define DUZ_LIBZIP_POINTER(name) decltype(&::name) name = nullptr;
  DUZ_LIBZIP_FUNCTIONS(DUZ_LIBZIP_POINTER)
#undef DUZ_LIBZIP_POINTER
};

// The library's functions, loaded at the first call and kept. Throws common::Exception when the
// library cannot be loaded.
const TLibZip& LibZip();

}  // namespace questions
