#include "JsonTextPrecheck.h"

#include <locale.h>

#include <nlohmann/json.hpp>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>

#include "EscapedUtf8.h"
#include "Picture/CLocale.h"

namespace {

// Deeper nesting is no scene; the walk stops there and leaves it to the reader.
constexpr int kMaxDepth = 1024;

// Reads a number's text as the C locale does, whatever the process's is.
double ParseNumber(const std::string& token, int* error) {
  errno = 0;
  const double value = ::strtod_l(token.c_str(), nullptr, CLocale());
  *error = errno;
  return value;
}

// Where a value stands, made into its field's name only for a fault.
struct Place {
  const Place* parent = nullptr;
  std::string key;  // a member of an object: its key
  int index = -1;   // an element of a list: its index

  std::string Name() const {
    const std::string outer = parent ? parent->Name() : std::string();
    if (index >= 0) return outer + "[" + std::to_string(index) + "]";
    return outer.empty() ? ShownUtf8(key) : outer + "." + ShownUtf8(key);
  }
};

class Prechecker {
 public:
  explicit Prechecker(std::string json) : text_(std::move(json)) {}

  PrecheckedJsonText Run() {
    SkipBlanks();
    Value(Place{}, 0);
    return {std::move(text_), std::move(fault_), std::move(widened_at_)};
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
    std::set<std::string> keys;
    do {
      SkipBlanks();
      std::string key;
      if (!Sees('"') || !String(&key)) return false;
      const Place member{&place, key};
      if (!keys.insert(key).second) return Fail(ShortenedUtf8(member.Name()) + ": given twice");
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
      if (!Value(Place{&place, std::string(), index++}, depth + 1)) return false;
      SkipBlanks();
    } while (Take(','));
    return Take(']');
  }

  // A string from its opening quote; its text into key, if asked for.
  bool String(std::string* key) {
    const std::size_t start = at_++;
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
    const std::string token = text_.substr(start, at_ - start);
    if (!escapes) {
      *key = token.substr(1, token.size() - 2);
      return true;
    }
    // Escapes read as the reader reads them, so that "a" and "\u0061" are one key.
    const nlohmann::json decoded = nlohmann::json::parse(token, nullptr, false);
    if (!decoded.is_string()) return false;
    *key = decoded.get<std::string>();
    return true;
  }

  bool Number(const Place& place) {
    const std::size_t start = at_;
    while (at_ < text_.size() && std::strchr("+-.0123456789eE", text_[at_]) && text_[at_] != '\0') ++at_;
    const std::string token = text_.substr(start, at_ - start);
    int error = 0;
    const double value = ParseNumber(token, &error);
    if (std::isinf(value))
      return Fail(ShortenedUtf8(place.Name()).append(": ").append(ShownUtf8(token)).append(" is beyond the largest number"));
    // A zero keeps its sign, which the reader drops from "-0" (a whole
    // number to it): written "-0.0", a float it reads as -0.
    const bool negative = std::signbit(value);
    if (value == 0 && error == ERANGE) {
      std::string zero = negative ? "-0.0" : "0";
      text_.replace(start, token.size(), zero.append(token.size() - zero.size(), ' '));
    } else if (token == "-0") {
      text_.insert(at_, ".0");
      widened_at_.push_back(at_);
      at_ += 2;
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
  bool Fail(std::string fault) {
    fault_ = std::move(fault);
    return false;
  }

  std::string text_;
  std::size_t at_ = 0;
  std::string fault_;
  std::vector<std::size_t> widened_at_;
};

}  // namespace

PrecheckedJsonText PrecheckJsonText(std::string json) { return Prechecker(std::move(json)).Run(); }

std::size_t PrecheckedJsonText::FileByte(std::size_t byte) const {
  std::size_t widened_before = 0;
  while (widened_before < widened_at.size() && widened_at[widened_before] < byte) ++widened_before;
  return byte - 2 * widened_before;
}
