#include "gbk_text.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace tolmira::ui {

std::string ToGbk(const QString& text) {
  QStringEncoder encoder("GB18030");
  const QByteArray bytes = encoder.encode(text);
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QString FromGbk(std::string_view bytes) {
  QStringDecoder decoder("GB18030");
  return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace tolmira::ui
