#include "questions/MechQuestion.h"

#include <array>

#include "common/Translate.h"

namespace questions {

std::string TopicName(int topic) {
  static const std::array<const char*, TopicCount> names = {DUZ_TR_NOOP("Topics", "Motion"),
                                                            DUZ_TR_NOOP("Topics", "Levers"),
                                                            DUZ_TR_NOOP("Topics", "Linkages"),
                                                            DUZ_TR_NOOP("Topics", "Gears"),
                                                            DUZ_TR_NOOP("Topics", "Ratchet and pawl"),
                                                            DUZ_TR_NOOP("Topics", "Pulley systems"),
                                                            DUZ_TR_NOOP("Topics", "Sprockets and chain"),
                                                            DUZ_TR_NOOP("Topics", "Lifting systems"),
                                                            DUZ_TR_NOOP("Topics", "Cams and followers"),
                                                            DUZ_TR_NOOP("Topics", "Crank and slider"),
                                                            DUZ_TR_NOOP("Topics", "Screw threads")};
  if (topic < 0 || topic >= TopicCount) return {};
  return names[topic];
}

std::string TMechQuestion::GetAnswer(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= Answers.size()) return {};
  return std::string(Answers[index]);
}

void TMechQuestion::SetAnswer(int index, std::string_view answer) {
  if (index < 0 || static_cast<size_t>(index) >= Answers.size()) return;
  Answers.Set(static_cast<size_t>(index), answer);
}

void TMechQuestion::CopyFrom(const TMechQuestion* source) {
  if (source && source != this) *this = *source;
}

namespace {

void WriteString(common::TByteWriter& out, std::string_view text) {
  out.WriteI32(static_cast<int32_t>(text.size()));
  out.WriteBytes(text);
}

// A length field followed by that many bytes; the view is valid until the next read. A negative
// length or one beyond the data is an error.
std::string_view ReadText(common::TByteReader& in) {
  const int32_t length = in.ReadI32();
  if (length < 0) throw common::ETruncated();
  return in.ReadBytes(static_cast<size_t>(length));
}

// A text read into target, in a buffer of its own size: assigned to an empty string, a text a
// little longer than the string's inner buffer would get twice that room.
void ReadString(common::TByteReader& in, std::string& target) { target = std::string(ReadText(in)); }

}  // namespace

void TMechQuestion::SaveToStream(common::TByteWriter& out) const {
  out.WriteU16(Topics);
  out.WriteI32(CorrectAnswer);
  out.WriteI32(PictureRect.Left);
  out.WriteI32(PictureRect.Top);
  out.WriteI32(PictureRect.Right);
  out.WriteI32(PictureRect.Bottom);
  WriteString(out, Text);
  WriteString(out, PictureName);
  out.WriteI32(static_cast<int32_t>(Answers.size()));
  for (std::string_view answer : Answers) WriteString(out, answer);
}

void TMechQuestion::LoadFromStream(common::TByteReader& in) {
  Topics = in.ReadU16();
  CorrectAnswer = in.ReadI32();
  PictureRect.Left = in.ReadI32();
  PictureRect.Top = in.ReadI32();
  PictureRect.Right = in.ReadI32();
  PictureRect.Bottom = in.ReadI32();
  ReadString(in, Text);
  ReadString(in, PictureName);
  const int32_t count = in.ReadI32();
  // Every answer takes at least its 4-byte length, so a count beyond that cannot be real.
  if (count < 0 || count > MaxAnswerSlots || static_cast<uint64_t>(count) > in.Remaining() / 4)
    throw common::ETruncated();
  TAnswerSlots answers;
  answers.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) answers.push_back(ReadText(in));
  answers.shrink_to_fit();  // a large bank keeps no room to grow in
  Answers = std::move(answers);
}

}  // namespace questions
