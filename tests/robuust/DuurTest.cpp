// A school day and much more: 10,000 rounds played through the game, with
// one and two players, right and wrong answers, the repeat box on and off,
// further rounds taken or refused, rounds stopped half-way, and new
// subjects chosen (also ones with too few questions or no file). The heap
// must not grow once every path has been taken.
#include "core/Kwis.h"

#include "../core/NepPlatform.h"
#include "ProgrammaMap.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define QUIZ_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUIZ_ASAN 1
#endif
#endif

#ifdef QUIZ_ASAN
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace quiz {
namespace {

// Bytes the program has allocated and not freed. The sanitizer build has an
// allocator of its own, which keeps its own count.
std::size_t InGebruik() {
#ifdef QUIZ_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;  // in the heap and in blocks mapped on their own
#endif
}

// The scripted platform with draws from a seeded generator over whatever
// bound the game asks for; the soak checks the bounds it asks for.
struct ToevalPlatform : NepPlatform {
  std::mt19937 toeval{20240611};
  int Willekeurig(int grens) override {
    Trekkingen.push_back(std::uniform_int_distribution<int>(0, grens - 1)(toeval));
    return NepPlatform::Willekeurig(grens);
  }
  int Trek(int grens) { return std::uniform_int_distribution<int>(0, grens - 1)(toeval); }
};

TEST(Duurtest, TenThousandRoundsKeepTheHeapFlat) {
  constexpr int kRondes = 10000;
  constexpr int kMeetpunt = 100;
  // Allocator noise: what differs between the two measurements is content,
  // not a leak: the texts on the screen (the last question and answers, the
  // score texts, all well under 100 bytes each) and which of the subjects'
  // files is in the store (their sizes differ by at most a few KiB). A leak
  // of even two bytes a round would pass this slack over 9,900 rounds.
  constexpr std::size_t kSpeling = 16 * 1024;

  ProgrammaMap map;
  const std::vector<std::pair<std::string, int>> onderwerpen = {
      {"a", 25}, {"b", 40}, {"c", 13}, {"d", 11}, {"e", 7}, {"f", 3}};
  std::string menu = "* Duurtest\r\nVakken\r\n";
  for (const auto& [naam, n] : onderwerpen) {
    map.Schrijf("DATA/" + naam + ".txt", VragenTekst(n));
    menu += "Onderwerp " + naam + ";" + naam + "\r\n";
  }
  menu += "Zonder bestand;ontbreekt\r\nLeeg\r\n";
  map.Schrijf("MENUS/MENUS.TXT", menu);

  ToevalPlatform platform;
  Kwis k(platform, map.ExeNaam());
  k.FormCreate();
  k.Beeld.NaamSpeler1Edit.Tekst = "Ada";
  k.Beeld.NaamSpeler2Edit.Tekst = "Bram";
  const MenuItem& vakken = k.Beeld.MainMenu1.at(0);
  ASSERT_EQ(vakken.Items.size(), onderwerpen.size() + 1);

  // Every question shown draws its entry from the whole store and its
  // arrangement from three.
  const auto toont = [&](auto&& klik) {
    const int n = static_cast<int>(k.Voorraad.Aantal());
    platform.Grenzen.clear();
    klik();
    if (k.KwisBezig) {
      EXPECT_EQ(platform.Grenzen, (std::vector<int>{n, 3}));
    }
  };

  int rondes = 0;
  std::int32_t rondeGrootte = 0;
  std::size_t naHonderd = 0;
  long long stappen = 0;
  for (;;) {
    ASSERT_LT(++stappen, 100LL * kRondes) << "the game stopped making progress";
    if (HasFailure()) return;
    platform.Meldingen.clear();
    platform.Vragen.clear();

    if (!k.KwisBezig) {
      // On the start screen: both measurements are taken here, at the same
      // point of the cycle.
      if (rondes >= kMeetpunt && naHonderd == 0) naHonderd = InGebruik();
      if (rondes >= kRondes) break;
      // Players, repeat box and subject, then start.
      k.Beeld.AantalSpelersRadioGroup = platform.Trek(3) == 0 ? 1 : 0;
      k.AantalSpelersRadioGroupClick();
      k.Beeld.HerhaalFoutenCheckBox = platform.Trek(2) == 0;
      k.MenuItemClick(vakken);
      k.MenuItemClick(vakken.Items.at(static_cast<std::size_t>(platform.Trek(static_cast<int>(vakken.Items.size())))));
      if (k.Beeld.StartKwisButton.Ingeschakeld) {
        toont([&] { k.StartKwisButtonClick(); });
        rondeGrootte = k.VragenTeGaan;
        ++rondes;
      }
      continue;
    }

    ASSERT_LE(k.VragenTeGaan, static_cast<std::int32_t>(k.Voorraad.Aantal()));
    if (k.Beeld.VraagEnAntwoordPanel.Ingeschakeld && k.VragenTeGaan > 0) {
      if (platform.Trek(200) == 0) {  // a stop half-way through the round
        k.StopDezeRondeBitBtnClick();
        continue;
      }
      // Mostly the right answer (the draw put it in one of the labels).
      const std::string goed(k.Voorraad.GoedAntwoord(static_cast<std::size_t>(k.VraagIndex)));
      int label = platform.Trek(3);
      if (platform.Trek(4) != 0) {
        label = k.Beeld.Labela.Tekst == goed ? 0 : k.Beeld.Labelb.Tekst == goed ? 1 : 2;
      }
      k.LabelaClick(static_cast<Kwis::Antwoord>(label));
      for (int tik = 1; k.Beeld.RupsTimer; ++tik) {
        ASSERT_LE(tik, 10);
        k.RupsTimerTimer();
      }
    } else if (k.Beeld.VolgendeVraagBitBtn.Ingeschakeld) {
      toont([&] { k.VolgendeVraagBitBtnClick(); });
    } else {
      // The round's last answer is given.
      ASSERT_EQ(k.VragenTeGaan, 0);
      ASSERT_EQ(k.AantalGoed1 + k.AantalFout1 + k.AantalGoed2 + k.AantalFout2, rondeGrootte);
      platform.JaNeeAntwoorden = {platform.Trek(2) == 0};
      toont([&] { k.StopDezeRondeBitBtnClick(); });
      platform.JaNeeAntwoorden.clear();
      if (k.KwisBezig) {  // a further round on what the subject still holds
        rondeGrootte = k.VragenTeGaan;
        ++rondes;
      }
    }
  }

  const std::size_t aanHetEind = InGebruik();
  RecordProperty("heap_after_100_rounds", std::to_string(naHonderd));
  RecordProperty("heap_after_10000_rounds", std::to_string(aanHetEind));
  EXPECT_LE(aanHetEind, naHonderd + kSpeling)
      << "in use after " << kMeetpunt << " rounds: " << naHonderd << " bytes; after " << kRondes << ": " << aanHetEind;
}

}  // namespace
}  // namespace quiz
