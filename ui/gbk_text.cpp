#include "ui/gbk_text.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace tolmira::ui {
namespace {

// ASCII is the same in GB18030: numbers, and the boxes at start-up, need no converter at all.
bool IsAscii(QStringView text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

bool IsAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string QStringToGbk(const QString& text) {
  if (IsAscii(text)) return text.toStdString();
  QStringEncoder encoder("GB18030");
  const QByteArray bytes = encoder.encode(text);
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QString GbkToQString(std::string_view bytes) {
  if (IsAscii(bytes)) return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QStringDecoder decoder("GB18030");
  return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace tolmira::ui
