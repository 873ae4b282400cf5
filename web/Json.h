#ifndef QUIZ_WEB_JSON_H
#define QUIZ_WEB_JSON_H

#include <string>
#include <string_view>

namespace quiz {

// A JSON text written in one pass. The view model crosses to the page as one
// string that the page reads with JSON.parse: one call instead of hundreds of
// property writes across the boundary, which made up much of the page's
// start and of every tick of the crawl. The layout table is written with it
// when the page is built.
class Json {
 public:
  Json& Object() { return Open('{'); }
  Json& Array() { return Open('['); }
  Json& Einde() {
    uit_ += sluiters_.back();
    sluiters_.pop_back();
    eerste_ = false;
    return *this;
  }
  Json& Sleutel(std::string_view naam) {
    Komma();
    Aanhalen(naam);
    uit_ += ':';
    eerste_ = true;  // the value follows without a comma
    return *this;
  }
  Json& Tekst(std::string_view t) {
    Komma();
    Aanhalen(t);
    return *this;
  }
  Json& Getal(int n) {
    Komma();
    uit_ += std::to_string(n);
    return *this;
  }
  Json& Waar(bool b) {
    Komma();
    uit_ += b ? "true" : "false";
    return *this;
  }
  Json& Null() {
    Komma();
    uit_ += "null";
    return *this;
  }

  // A key with its value.
  Json& Veld(std::string_view naam, std::string_view t) { return Sleutel(naam).Tekst(t); }
  Json& Veld(std::string_view naam, const char* t) { return Sleutel(naam).Tekst(t); }
  Json& Veld(std::string_view naam, bool b) { return Sleutel(naam).Waar(b); }
  Json& Veld(std::string_view naam, int n) { return Sleutel(naam).Getal(n); }

  std::string Klaar() { return std::move(uit_); }

 private:
  Json& Open(char c) {
    Komma();
    uit_ += c;
    sluiters_.push_back(c == '{' ? '}' : ']');
    eerste_ = true;
    return *this;
  }
  void Komma() {
    if (!eerste_) uit_ += ',';
    eerste_ = false;
  }
  void Aanhalen(std::string_view t) {
    uit_ += '"';
    for (const char c : t) {
      const auto b = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') {
        uit_ += '\\';
        uit_ += c;
      } else if (b < 0x20) {
        static constexpr char hex[] = "0123456789abcdef";
        uit_ += "\\u00";
        uit_ += hex[b >> 4];
        uit_ += hex[b & 0xF];
      } else {
        uit_ += c;
      }
    }
    uit_ += '"';
  }

  std::string uit_;
  std::string sluiters_;
  bool eerste_ = true;
};

}  // namespace quiz

#endif
