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
  return Answers[index];
}

void TMechQuestion::SetAnswer(int index, std::string answer) {
  if (index < 0 || static_cast<size_t>(index) >= Answers.size()) return;
  Answers[index] = std::move(answer);
}

void TMechQuestion::CopyFrom(const TMechQuestion* source) {
  if (source && source != this) *this = *source;
}

namespace {

void WriteString(common::TByteWriter& out, const std::string& text) {
  out.WriteI32(static_cast<int32_t>(text.size()));
  out.WriteBytes(text);
}

// A length field followed by that many bytes, read into target. A negative length or one beyond
// the data is an error. The text gets a buffer of its own size: assigned to an empty string, a
// text a little longer than the string's inner buffer gets twice that room, which makes each short
// answer of a large bank take half as much memory again.
void ReadString(common::TByteReader& in, std::string& target) {
  const int32_t length = in.ReadI32();
  if (length < 0) throw common::ETruncated();
  target = std::string(in.ReadBytes(static_cast<size_t>(length)));
}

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
  for (const std::string& answer : Answers) WriteString(out, answer);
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
  // Sized once: grown one answer at a time, the slots of a large bank would take half as much again.
  Answers.assign(static_cast<size_t>(count), std::string());
  for (std::string& answer : Answers) ReadString(in, answer);
}

}  // namespace questions
