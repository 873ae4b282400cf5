// Whether texts fit the quiz window, measured with the window's own fonts
// and sizes (Qt's font metrics; no display needed).
#pragma once

#include "tools/Controle.h"

#include <memory>

namespace quiz::check {

class TekstMaatQt : public TekstMaat {
 public:
  // Starts an offscreen Qt application when none runs yet.
  TekstMaatQt();
  ~TekstMaatQt() override;
  bool Past(Plek plek, std::string_view utf8) const override;
  bool PastInforegel(std::string_view utf8) const override;
  std::size_t OpMenubalk(const std::vector<std::string>& titels, int breedte) const override;

 private:
  struct Qt;
  std::unique_ptr<Qt> qt_;
};

}  // namespace quiz::check
