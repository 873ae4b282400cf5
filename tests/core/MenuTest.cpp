#include "core/Menu.h"

#include <gtest/gtest.h>

namespace quiz {
namespace {

// Two categories, the first with two subjects and the second with none,
// comments and empty lines anywhere.
TEST(LeesMenu, BuildsCategoriesWithTheirSubjectsInFileOrder) {
  const Menu menu = LeesMenu(
      "* uitleg\r\n\r\nRekenen\r\nTafels;tafels\r\n* tussendoor\r\nSommen;sommen;meer\r\n\r\nTaal;\r\n");
  ASSERT_EQ(menu.Categorieen.size(), 2u);
  EXPECT_EQ(menu.Categorieen[0].Naam, "Rekenen");
  ASSERT_EQ(menu.Categorieen[0].Onderwerpen.size(), 2u);
  EXPECT_EQ(menu.Categorieen[0].Onderwerpen[0].Naam, "Tafels");
  EXPECT_EQ(menu.Categorieen[0].Onderwerpen[0].Bestand, "tafels");
  EXPECT_EQ(menu.Categorieen[0].Onderwerpen[1].Bestand, "sommen");
  EXPECT_EQ(menu.Categorieen[0].Onderwerpen[1].Regel, 6u);
  EXPECT_EQ(menu.Categorieen[1].Naam, "Taal");
  EXPECT_TRUE(menu.Categorieen[1].Onderwerpen.empty());
  EXPECT_TRUE(menu.OnderwerpenZonderCategorie.empty());
}

TEST(LeesMenu, KeepsFieldsExactlyAsSplit) {
  const Menu menu = LeesMenu("Cat\nNaam;;\n;bestand\nA; b\n");
  ASSERT_EQ(menu.Categorieen.size(), 1u);
  const auto& o = menu.Categorieen[0].Onderwerpen;
  ASSERT_EQ(o.size(), 3u);
  EXPECT_EQ(o[0].Naam, "Naam");
  EXPECT_EQ(o[0].Bestand, "");
  EXPECT_EQ(o[1].Naam, "");
  EXPECT_EQ(o[1].Bestand, "bestand");
  EXPECT_EQ(o[2].Bestand, " b");
}

TEST(LeesMenu, PassesOverSubjectsBeforeTheFirstCategory) {
  const Menu menu = LeesMenu("* kop\r\nLos;los\r\nCat\r\nA;a\r\n");
  EXPECT_EQ(menu.OnderwerpenZonderCategorie, std::vector<std::size_t>{2});
  ASSERT_EQ(menu.Categorieen.size(), 1u);
  EXPECT_EQ(menu.Categorieen[0].Onderwerpen.size(), 1u);
}

TEST(LeesMenu, EndOfTextBytes) {
  // Byte 26 after the last line is a category of that one character.
  Menu menu = LeesMenu("Cat\r\n\x1a");
  ASSERT_EQ(menu.Categorieen.size(), 2u);
  EXPECT_EQ(menu.Categorieen[1].Naam, "\x1a");
  // A NUL drops every line after it.
  menu = LeesMenu(std::string("Cat\r\nA;a\r\n\0B;b\r\nTwee\r\n", 22));
  ASSERT_EQ(menu.Categorieen.size(), 1u);
  EXPECT_EQ(menu.Categorieen[0].Onderwerpen.size(), 1u);
}

// Notepad's "UTF-8 met BOM": the mark is no part of the first category.
TEST(LeesMenu, AByteOrderMarkIsNoText) {
  const Menu menu = LeesMenu("\xEF\xBB\xBF* kop\r\nRekenen\r\nTafels;tafels\r\n");
  ASSERT_EQ(menu.Categorieen.size(), 1u);
  EXPECT_EQ(menu.Categorieen[0].Naam, "Rekenen");
}

TEST(LeesMenu, AnEmptyFileHasNoCategories) {
  EXPECT_TRUE(LeesMenu("").Categorieen.empty());
  EXPECT_TRUE(LeesMenuBestand("/non/existent/MENUS.TXT").Categorieen.empty());
}

}  // namespace
}  // namespace quiz
