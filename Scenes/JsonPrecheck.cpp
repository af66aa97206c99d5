#include "JsonPrecheck.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <locale.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "EscapedText.h"

namespace {

// Qt's reader refuses deeper nesting itself; no scene comes near it.
constexpr int kMaxDepth = 1024;

// Reads a number's text as the C locale does, whatever the process's is.
double ParseNumber(const QByteArray& token, int* error) {
  static const locale_t c_locale = ::newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
  errno = 0;
  const double value = ::strtod_l(token.constData(), nullptr, c_locale);
  *error = errno;
  return value;
}

// Where a value stands, made into its field's name only for a fault.
struct Place {
  const Place* parent = nullptr;
  QString key;     // a member of an object: its key
  int index = -1;  // an element of a list: its index

  QString Name() const {
    const QString outer = parent ? parent->Name() : QString();
    if (index >= 0) return QString("%1[%2]").arg(outer).arg(index);
    return outer.isEmpty() ? EscapedText(key) : outer + "." + EscapedText(key);
  }
};

class Prechecker {
 public:
  explicit Prechecker(QByteArray json) : text_(std::move(json)) {}

  PrecheckedJson Run() {
    SkipBlanks();
    Value(Place{}, 0);
    return {text_, fault_};
  }

 private:
  // Each of these returns false to stop: at a fault, or where the text is
  // not JSON.
  bool Value(const Place& place, int depth) {
    if (depth > kMaxDepth || at_ >= text_.size()) return false;
    const char c = text_[at_];
    if (c == '{') return Object(place, depth);
    if (c == '[') return Array(place, depth);
    if (c == '"') return String(nullptr);
    if (c == '-' || (c >= '0' && c <= '9')) return Number(place);
    while (at_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[at_]))) ++at_;  // true, false, null
    return true;
  }

  bool Object(const Place& place, int depth) {
    ++at_;
    SkipBlanks();
    if (Take('}')) return true;
    QSet<QString> keys;
    do {
      SkipBlanks();
      QString key;
      if (!Sees('"') || !String(&key)) return false;
      const Place member{&place, key};
      if (keys.contains(key)) return Fail(member.Name() + ": given twice");
      keys.insert(key);
      SkipBlanks();
      if (!Take(':')) return false;
      SkipBlanks();
      if (!Value(member, depth + 1)) return false;
      SkipBlanks();
    } while (Take(','));
    return Take('}');
  }

  bool Array(const Place& place, int depth) {
    ++at_;
    SkipBlanks();
    if (Take(']')) return true;
    int index = 0;
    do {
      SkipBlanks();
      if (!Value(Place{&place, QString(), index++}, depth + 1)) return false;
      SkipBlanks();
    } while (Take(','));
    return Take(']');
  }

  // A string from its opening quote; its text into key, if asked for.
  bool String(QString* key) {
    const qsizetype start = at_++;
    bool escapes = false;
    while (at_ < text_.size() && text_[at_] != '"') {
      if (text_[at_] == '\\') {
        escapes = true;
        ++at_;
      }
      ++at_;
    }
    if (at_ >= text_.size()) return false;
    ++at_;
    if (!key) return true;
    const QByteArray token = text_.mid(start, at_ - start);
    if (!escapes) {
      *key = QString::fromUtf8(token.mid(1, token.size() - 2));
      return true;
    }
    // Escapes read as Qt's reader reads them, so that "a" and "\u0061" are one key.
    const QJsonDocument decoded = QJsonDocument::fromJson("[" + token + "]");
    if (!decoded.isArray() || !decoded.array().at(0).isString()) return false;
    *key = decoded.array().at(0).toString();
    return true;
  }

  bool Number(const Place& place) {
    const qsizetype start = at_;
    while (at_ < text_.size() && std::strchr("+-.0123456789eE", text_[at_]) && text_[at_] != '\0') ++at_;
    const QByteArray token = text_.mid(start, at_ - start);
    int error = 0;
    const double value = ParseNumber(token, &error);
    if (std::isinf(value)) return Fail(place.Name() + ": " + QString::fromLatin1(token) + " is beyond the largest number");
    if (value == 0 && error == ERANGE) {
      text_.replace(start, token.size(), QByteArray("0").leftJustified(token.size(), ' '));
    }
    return true;
  }

  void SkipBlanks() {
    while (at_ < text_.size() && std::strchr(" \t\n\r", text_[at_]) && text_[at_] != '\0') ++at_;
  }
  bool Sees(char c) const { return at_ < text_.size() && text_[at_] == c; }
  bool Take(char c) {
    if (!Sees(c)) return false;
    ++at_;
    return true;
  }
  bool Fail(const QString& fault) {
    fault_ = fault;
    return false;
  }

  QByteArray text_;
  qsizetype at_ = 0;
  QString fault_;
};

}  // namespace

PrecheckedJson PrecheckJson(const QByteArray& json) { return Prechecker(json).Run(); }
