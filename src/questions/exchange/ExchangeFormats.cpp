/*
 * Holds the table of exchange formats and derives from it the list of formats that can be written,
 * with lookups by format.
 */
#include <stdexcept>

#include "questions/exchange/Exchange.h"
#include "questions/exchange/ExchangeFormat.h"

namespace questions {

std::span<const TExchangeCodec* const> ExchangeCodecs() {
  // The order here decides ties in recognition and the order of the export list.
  static const TExchangeCodec* const codecs[] = {&QuestionFileCodec, &MoodleXmlCodec, &GiftCodec, &AikenCodec,
                                                 &Qti12Codec,        &Qti21Codec,     &WebPageCodec};
  return codecs;
}

const TExchangeCodec& CodecOf(TExchangeFormat format) {
  for (const TExchangeCodec* codec : ExchangeCodecs())
    if (codec->Export.Format == format) return *codec;
  // Every format must have an entry in the table, so reaching this line is a programming error.
  throw std::logic_error("an exchange format without its entry");
}

std::span<const TExportFormat> ExportFormats() {
  // Built once, on the first call, from the entries that have a writer, in table order.
  static const std::vector<TExportFormat> formats = [] {
    std::vector<TExportFormat> exported;
    for (const TExchangeCodec* codec : ExchangeCodecs())
      if (codec->Write) exported.push_back(codec->Export);
    return exported;
  }();
  return formats;
}

const TExportFormat& ExportFormatOf(TExchangeFormat format) {
  const TExchangeCodec& codec = CodecOf(format);
  // A format that is only read has no export entry.
  if (!codec.Write) throw std::logic_error("no export format for a question file");
  for (const TExportFormat& entry : ExportFormats())
    if (entry.Format == format) return entry;
  throw std::logic_error("no export format for " + std::string(codec.Export.Name));
}

}  // namespace questions
