#!/usr/bin/env python3
"""Recomputes the answers of the arithmetic questions in the sample content.

For every question line of the arithmetic subjects in DATA/ this works out the
right answer again from the numbers in the question and checks that the file's
right answer has that value and that neither wrong answer has it, nor gives it
away (a tenth or ten times the right value, or an unrounded answer to a
rounding question). "Hoeveel is <sum>?" and "Wat is de helft/het dubbele van
<x>?" are parsed; every other
question with a numeric right answer needs a rule in REGELS below, written in
terms of the question's own numbers (n0, n1, ... in order of appearance) or of
the three answers (a). A numeric question without a rule is an error, so a new
sum cannot slip in unchecked. Questions whose right answer is not a number
(such as "Welke dag komt na dinsdag?") are passed over.

Values: whole numbers, decimal commas (0,25), large numbers with a dot between
the thousands (2.500.000), fractions (3/4), percentages (60% counts as 60),
amounts (€ 2,50), times of day (19:30, in minutes), and a number followed by a
unit word (6 uur). Exit status 1 on any fault.

    python3 scripts/controleer-rekensommen.py [DATA folder]
"""
import os
import re
import sys
from fractions import Fraction as F

BESTANDEN = ["optellen", "tafels", "hoofdrekenen", "breuken", "geld", "klok"]

DUIZENDTALLEN = r"\d{1,3}(?:\.\d{3})+(?![\d,])"
GETAL = r"€\s*\d+(?:,\d+)?|" + DUIZENDTALLEN + r"|\d+:\d\d|\d+/\d+|\d+(?:,\d+)?%?"


def waarde(tekst):
    """The value of a text that is one number (with an optional unit word), else None."""
    t = tekst.strip()
    m = re.fullmatch(r"(" + GETAL + r")(?:\s+(?:uur|minuten|cent|kilo|kilometer|jaar))?", t)
    return getal(m.group(1)) if m else None


def getal(t):
    t = t.replace("€", "").strip()
    if re.fullmatch(DUIZENDTALLEN, t):
        return F(int(t.replace(".", "")))
    if re.fullmatch(r"\d+:\d\d", t):
        uur, minuut = t.split(":")
        return F(int(uur) * 60 + int(minuut))
    if t.endswith("%"):
        t = t[:-1]
    if "/" in t:
        teller, noemer = t.split("/")
        return F(int(teller), int(noemer))
    return F(t.replace(",", "."))


def getallen(vraag):
    # "10%" stands for 10 here; a rule divides by 100 where it needs to.
    return [getal(g) for g in re.findall(GETAL, vraag)]


def som(expr):
    """Evaluates a sum as the questions write it: × and : for times and divided by,
    "cent" as hundredths of a euro, "p% van x" and "a/b van x" as a part of x."""
    e = re.sub(DUIZENDTALLEN, lambda m: m.group(0).replace(".", ""), expr)
    e = e.replace("×", "*").replace(":", "/")
    e = e.replace("de helft van ", "(1/2)*")
    e = re.sub(r"(\d+)\s+cent", r"(\1/100)", e)
    e = re.sub(r"(\d+)%\s+van\s+", r"(\1/100)*", e)
    e = re.sub(r"(\d+)/(\d+)\s+van\s+", r"(\1/\2)*", e)
    e = re.sub(r"(\d+),(\d+)", r"F('\1.\2')", e)
    e = e.replace("€", "")
    e = re.sub(r"(?<![\w.'])(\d+)(?![\w.'])", r"F(\1)", e)
    if not re.fullmatch(r"[F()\d\s+\-*/,'.]+", e):
        raise ValueError(f"cannot read the sum {expr!r}")
    return eval(e, {"F": F})


def afronden(x, op):
    return F(int((x / op) + F(1, 2)) * op)


# Rules for questions that are not "Hoeveel is ...?": an expression giving the
# right value, or "wel: <condition on x>" that holds for the right answer only.
REGELS = {
    # optellen
    "Tim heeft 12 knikkers. Hij krijgt er 7 bij. Hoeveel knikkers heeft Tim nu?": "n0 + n1",
    "Op het dak zitten 14 mussen. Er vliegen 6 mussen weg. Hoeveel mussen zitten er nog op het dak?": "n0 - n1",
    "Sanne heeft 25 euro. Ze koopt een boek van 12 euro. Hoeveel euro houdt ze over?": "n0 - n1",
    "In de klas zitten 13 jongens en 14 meisjes. Hoeveel kinderen zijn dat samen?": "n0 + n1",
    "Lisa heeft 30 stickers. Ze geeft er 8 aan haar vriendin. Hoeveel stickers heeft Lisa nog?": "n0 - n1",
    "Welk getal is tien minder dan 73?": "n0 - 10",
    "Welk getal komt direct na 59?": "n0 + 1",
    "Welk getal komt direct vóór 70?": "n0 - 1",
    "Hoeveel tientallen zitten er in 80?": "n0 / 10",
    "Welk getal heeft 7 tientallen en 6 eenheden?": "10 * n0 + n1",
    "Welk getal ligt precies in het midden tussen 40 en 50?": "(n0 + n1) / 2",
    # tafels
    "Een spin heeft 8 poten. Hoeveel poten hebben 10 spinnen samen?": "n0 * n1",
    "In een doos zitten 6 eieren. Hoeveel eieren zitten er in 2 dozen?": "n0 * n1",
    "Een hand heeft 5 vingers. Hoeveel vingers hebben 3 handen samen?": "n0 * n1",
    "Welk getal hoort niet bij de tafel van 3?": "wel: x % n0 != 0",
    "Welk getal hoort bij de tafel van 7?": "wel: x % n0 == 0",
    # hoofdrekenen
    "Rond 384 af op tientallen.": "afronden(n0, 10)",
    "Rond 751 af op honderdtallen.": "afronden(n0, 100)",
    "In de zaal staan 24 rijen van 25 stoelen. Hoeveel stoelen zijn dat?": "n0 * n1",
    "Een school heeft 8 groepen van 28 kinderen. Hoeveel kinderen zijn dat?": "n0 * n1",
    "Een boer doet 360 eieren in doosjes van 6. Hoeveel doosjes worden vol?": "n0 / n1",
    "Een trein rijdt 120 kilometer per uur. Hoeveel kilometer rijdt hij in 3 uur?": "n0 * n1",
    "Welk getal is 100 minder dan 1000?": "n1 - n0",
    # breuken
    "Welke breuk is even groot als 1/2?": "n0",
    "Welke breuk is even groot als 3/4?": "n0",
    "Welke breuk is het grootst?": "max(a)",
    "Welke breuk is het grootst? Let op: de tellers zijn gelijk.": "max(a)",
    "Welke breuk is het kleinst?": "min(a)",
    "Hoe vaak past 1/8 in 1/2?": "n1 / n0",
    "Hoe schrijf je anderhalf als breuk?": "F(3, 2)",
    "Vereenvoudig de breuk 9/12.": "wel: x == n0 and x.denominator == int(str(a[0]).split('/')[-1])",
    "Vereenvoudig de breuk 10/15.": "wel: x == n0 and x.denominator == int(str(a[0]).split('/')[-1])",
    "Welke breuk hoort bij het kommagetal 0,5?": "n0",
    "Welke breuk hoort bij het kommagetal 0,2?": "n0",
    "Welk kommagetal hoort bij 1/4?": "n0",
    "Welk kommagetal hoort bij 3/4?": "n0",
    "Welk kommagetal hoort bij 2/5?": "n0",
    "Hoeveel procent is 1/2?": "n0 * 100",
    "Hoeveel procent is 1/4?": "n0 * 100",
    "Hoeveel procent is 1/10?": "n0 * 100",
    "Hoeveel procent is 7/10?": "n0 * 100",
    "In een klas zitten 30 kinderen. 18 kinderen zijn meisjes. Hoeveel procent is dat?": "n1 / n0 * 100",
    "Een spel kost € 50. Je krijgt 20% korting. Hoeveel betaal je?": "n0 * (100 - n1) / 100",
    "Een pizza is in 8 gelijke stukken gesneden. Tom eet 3 stukken op. Welk deel van de pizza heeft Tom gegeten?": "n1 / n0",
    "Een taart is in 6 gelijke stukken gesneden. Er zijn 2 stukken opgegeten. Welk deel is er nog over?": "(n0 - n1) / n0",
    "Op school zitten 200 kinderen. 1/4 van de kinderen komt op de fiets. Hoeveel kinderen zijn dat?": "n0 * n1",
    # geld
    "Hoeveel cent is 1 euro?": "n0 * 100",
    "Hoeveel munten van 50 cent zijn samen € 2?": "n1 * 100 / n0",
    "Hoeveel munten van 20 cent zijn samen € 1?": "n1 * 100 / n0",
    "Hoeveel munten van € 2 zijn samen € 20?": "n1 / n0",
    "Hoeveel briefjes van € 20 zijn samen € 100?": "n1 / n0",
    "Je hebt 3 munten van € 2. Hoeveel geld is dat?": "n0 * n1",
    "Ineke heeft een briefje van € 50 en drie briefjes van € 10. Hoeveel geld heeft ze?": "n0 + 3 * n1",
    "Wat is het kleinste eurobiljet?": "F(5)",
    "Wat is de grootste euromunt?": "F(2)",
    "Hoeveel cent zijn een munt van 50 cent, een munt van 20 cent en een munt van 5 cent samen?": "n0 + n1 + n2",
    "Je hebt 2 munten van € 1 en 5 munten van 10 cent. Hoeveel geld is dat?": "n0 * n1 + n2 * n3 / 100",
    "Je koopt een ijsje van € 1,50 en betaalt met € 2. Hoeveel krijg je terug?": "n1 - n0",
    "Een pak melk kost € 1,15. Je betaalt met € 2. Hoeveel krijg je terug?": "n1 - n0",
    "Je betaalt met € 20 voor een spel van € 13,50. Hoeveel krijg je terug?": "n0 - n1",
    "Een spel kost € 29,99. Je betaalt met € 50. Hoeveel krijg je terug?": "n1 - n0",
    "Je koopt 2 ijsjes van € 1,75. Je betaalt met € 5. Hoeveel krijg je terug?": "n2 - n0 * n1",
    "Tom heeft € 10. Hij koopt 2 strips van € 3,50. Hoeveel geld houdt hij over?": "n0 - n1 * n2",
    "Een schrift kost € 1,25. Hoeveel kosten 4 schriften?": "n0 * n1",
    "Een kilo appels kost € 2,40. Hoeveel kost 2 kilo?": "n0 * n1",
    "Een bioscoopkaartje kost € 8,50. Hoeveel betalen 2 kinderen samen?": "n0 * n1",
    "Een snoepje kost 15 cent. Hoeveel kosten 10 snoepjes?": "n0 / 100 * n1",
    "Een appel kost € 0,35. Hoeveel kosten 3 appels?": "n0 * n1",
    "De meester koopt 25 stiften van € 0,40. Hoeveel moet hij betalen?": "n0 * n1",
    "Een pen kost € 0,99 en een gum € 0,49. Hoeveel kosten ze samen?": "n0 + n1",
    "Je hebt € 3,65. Je krijgt € 1,40 van oma. Hoeveel heb je nu?": "n0 + n1",
    "Vier kinderen delen € 12 eerlijk. Hoeveel krijgt ieder kind?": "n0 / 4",
    "Drie broodjes kosten samen € 4,50. Hoeveel kost één broodje?": "n0 / 3",
    "Je spaart elke week € 2. Hoeveel heb je na 6 weken?": "n0 * n1",
    "Een fiets kost € 240. Je krijgt € 40 korting. Hoeveel betaal je?": "n0 - n1",
    "Een T-shirt van € 16 kost in de uitverkoop de helft. Hoeveel betaal je?": "n0 / 2",
    "Een boek kost € 12,95. Rond dat bedrag af op hele euro's.": "afronden(n0, 1)",
    "Welk bedrag is het grootst?": "max(a)",
    "Een jas kost € 60. Je hebt al € 15 gespaard. Hoeveel moet je nog sparen?": "n0 - n1",
    "Vijf kinderen betalen elk € 1,50 voor een cadeau voor de juf. Hoeveel is dat samen?": "5 * n0",
    # klok
    "Hoeveel minuten zitten er in een uur?": "F(60)",
    "Hoeveel uur zitten er in een dag?": "F(24)",
    "Hoeveel dagen heeft een week?": "F(7)",
    "Hoeveel seconden zitten er in een minuut?": "F(60)",
    "Hoeveel minuten is een half uur?": "F(60) / 2",
    "Hoeveel minuten is een kwartier?": "F(60) / 4",
    "Hoeveel minuten zijn drie kwartier?": "3 * F(60) / 4",
    "Hoeveel minuten zijn anderhalf uur?": "F(3, 2) * 60",
    "Hoeveel uur is 120 minuten?": "n0 / 60",
    "Hoeveel dagen zijn twee weken?": "2 * F(7)",
    "Hoeveel maanden heeft een jaar?": "F(12)",
    "Hoeveel weken heeft een jaar ongeveer?": "afronden(F(365) / 7, 1)",
    "Hoeveel dagen heeft een jaar dat geen schrikkeljaar is?": "F(365)",
    "Hoe schrijf je half negen 's avonds op een digitale klok?": "F(20 * 60 + 30)",
    "Het is vijf voor half vier 's middags. Wat staat er op de digitale klok?": "F(15 * 60 + 25)",
    "De film begint om 18:30 en duurt 90 minuten. Hoe laat is de film afgelopen?": "n0 + n1",
    "Hoeveel minuten is het van 9:40 tot 10:00?": "n1 - n0",
    "De school begint om 8:30 en is uit om 14:30. Hoe lang duurt de schooldag?": "(n1 - n0) / 60",
    "Hoeveel dagen heeft de maand juni?": "F(30)",
    "Hoeveel dagen heeft de maand december?": "F(31)",
}

# Numbers to 20.
BESTANDEN += ["getallen"]
REGELS.update({
    "Sam heeft 9 knikkers. Hij krijgt er 4 bij. Hoeveel knikkers heeft hij nu?": "n0 + n1",
    "Er zitten 16 vogels op het dak. Er vliegen er 9 weg. Hoeveel vogels zitten er nog?": "n0 - n1",
    "In de bus zitten 6 kinderen. Er stappen 5 kinderen in. Hoeveel kinderen zitten er nu in de bus?": "n0 + n1",
    "Welk getal komt direct na 13?": "n0 + 1",
    "Welk getal komt direct vóór 20?": "n0 - 1",
    "Welk getal is 7 meer dan 10?": "n1 + n0",
    "Welk getal heeft 1 tiental en 6 eenheden?": "10 * n0 + n1",
    "Welk getal ligt precies in het midden tussen 10 en 14?": "(n0 + n1) / 2",
    "Je gooit met twee dobbelstenen een 6 en een 5. Hoeveel stippen zijn dat samen?": "n0 + n1",
    "Hoeveel vingers heb je aan twee handen samen?": "F(10)",
    "Splits 10 in 6 en nog een getal. Welk getal is dat?": "n0 - n1",
    "Splits 8 in 3 en nog een getal. Welk getal is dat?": "n0 - n1",
    "Welk getal is 3 meer dan 15?": "n1 + n0",
    "Welk getal is 4 minder dan 11?": "n1 - n0",
    "Hoeveel poten hebben 2 honden samen?": "n0 * 4",
    "Je hebt 3 euro. Je krijgt er 10 euro bij. Hoeveel euro heb je nu?": "n0 + n1",
    "Een week heeft 7 dagen. Hoeveel dagen zijn 2 weken?": "n0 * n1",
    "Tom is 6 jaar. Zijn zus is 5 jaar ouder. Hoe oud is zijn zus?": "n0 + n1",
    "Welk getal is het kleinst?": "min(a)",
    "Welk getal is het grootst?": "max(a)",
    "Welk getal is even?": "wel: x % 2 == 0",
    "Welk getal is oneven?": "wel: x % 2 == 1",
    "Tel verder: 2, 4, 6. Welk getal komt daarna?": "n2 + (n2 - n1)",
    "Tel terug: 15, 14, 13. Welk getal komt daarna?": "n2 + (n2 - n1)",
})


# Percentages, ratios and scale. A scale is written 1 : 100, with spaces, so
# that it is read as two numbers and not as a time of day.
BESTANDEN += ["verhoudingen"]
REGELS.update({
    "Hoeveel procent is een kwart?": "F(100) / 4",
    "In een klas van 25 kinderen dragen 5 kinderen een bril. Hoeveel procent is dat?": "n1 / n0 * 100",
    "Van de 40 leerlingen komen er 30 op de fiets naar school. Hoeveel procent is dat?": "n1 / n0 * 100",
    "Een toets heeft 20 vragen. Sam heeft er 17 goed. Hoeveel procent heeft hij goed?": "n1 / n0 * 100",
    "Hoeveel procent van 200 is 50?": "n1 / n0 * 100",
    "Je tablet is voor 60% opgeladen. Hoeveel procent moet er nog bij tot hij vol is?": "100 - n0",
    "Een trui kost eerst € 40 en nu € 30. Hoeveel procent korting is dat?": "(n0 - n1) / n0 * 100",
    "Een batterij is eerst helemaal vol en later nog voor 85% vol. Hoeveel procent is er verbruikt?": "100 - n0",
    "Bij twee halen, één betalen: hoeveel procent korting krijg je per stuk?": "F(100) / 2",
    "Hoeveel procent is 7/20?": "n0 * 100",
    "Een jas kost € 80. Je krijgt 25% korting. Hoeveel korting is dat?": "n0 * n1 / 100",
    "Een fiets kost € 300. In de uitverkoop gaat er 10% af. Wat is de nieuwe prijs?": "n0 * (100 - n1) / 100",
    "Een boek van € 20 wordt 15% duurder. Wat kost het boek nu?": "n0 * (100 + n1) / 100",
    "Je zet € 200 op de bank. Je krijgt 2% rente per jaar. Hoeveel rente krijg je na één jaar?": "n0 * n1 / 100",
    "Een fles van 1 liter is voor 40% gevuld. Hoeveel milliliter zit erin?": "n0 * 1000 * n1 / 100",
    "In melk zit 4% vet. Hoeveel gram vet zit er in 500 gram melk?": "n1 * n0 / 100",
    "Voor 4 pannenkoeken gebruik je 1 ei. Hoeveel eieren heb je nodig voor 12 pannenkoeken?": "n2 / n0 * n1",
    "Je maakt limonade met 1 deel siroop op 5 delen water. Hoeveel deciliter water hoort bij 2 deciliter siroop?":
        "n2 * n1 / n0",
    "Drie schriften kosten € 4,50. Hoeveel kosten 5 schriften?": "n0 / 3 * n1",
    "Een auto rijdt 90 kilometer per uur. Hoeveel kilometer rijdt hij in 20 minuten?": "n0 * n1 / 60",
    "In de klas zijn er 2 jongens op elke 3 meisjes. Er zijn 12 meisjes. Hoeveel jongens zijn er?": "n2 / n1 * n0",
    "Een recept voor 4 personen gebruikt 200 gram pasta. Hoeveel gram pasta heb je nodig voor 6 personen?":
        "n1 / n0 * n2",
    "Een kraan laat in 2 minuten 10 liter water lopen. Hoeveel liter is dat in 7 minuten?": "n1 / n0 * n2",
    "In een zak zitten rode en witte snoepjes in de verhouding 1 : 3. Er zitten 24 snoepjes in de zak. "
    "Hoeveel zijn er rood?": "n2 * n0 / (n0 + n1)",
    "Een trein rijdt 60 kilometer in een half uur. Hoeveel kilometer is dat in een heel uur?": "n0 * 2",
    "Je wandelt 5 kilometer per uur. Hoe lang doe je over 15 kilometer?": "n1 / n0",
    "Anna en Bo verdelen € 30 in de verhouding 2 : 1. Hoeveel krijgt Anna?": "n0 * n1 / (n1 + n2)",
    "Een zakje van 200 gram drop kost € 1,50. Hoeveel kost 600 gram van die drop?": "n2 / n0 * n1",
    # scale 1 : n1, a length of n2 cm on the map; 100 cm in a metre, 100.000 in a kilometre
    "Op een kaart met schaal 1 : 100.000 is een weg 3 cm lang. Hoeveel kilometer is die weg echt?":
        "n2 * n1 / n0 / 100000",
    "Een plattegrond heeft schaal 1 : 100. Een kamer is op de tekening 4 cm lang. Hoeveel meter is de kamer echt?":
        "n2 * n1 / n0 / 100",
    "Op een kaart met schaal 1 : 50.000 meet je 2 cm. Hoeveel meter is dat echt?": "n2 * n1 / n0 / 100",
    "Een speelgoedauto is op schaal 1 : 20 gemaakt en is 20 cm lang. Hoeveel meter is de echte auto lang?":
        "n2 * n1 / n0 / 100",
    "Op een kaart met schaal 1 : 25.000 ligt de camping 8 cm van het strand. Hoe ver is dat echt?":
        "n2 * n1 / n0 / 100000",
    "Een tekening wordt 5 keer zo groot gemaakt. Hoeveel centimeter wordt een lijn van 3 cm?": "n0 * n1",
})

# Large numbers, rounding, and tables and graphs told in words.
BESTANDEN += ["grote-getallen"]
REGELS.update({
    "Welk getal is 10.000 meer dan 95.000?": "n1 + n0",
    "Welk getal is 1.000 minder dan 1.000.000?": "n1 - n0",
    "Hoeveel pakken van 1.000 vel papier zijn samen 250.000 vel?": "n1 / n0",
    "Hoeveel duizendtallen zitten er in 3.040.000?": "F(int(n0) // 1000)",
    "Hoeveel keer duizend is één miljoen?": "F(10**6, 1000)",
    # the value of digit n0 where it stands in n1
    "Wat is de waarde van de 2 in 3.724.519?": "n0 * 10 ** (len(str(n1)) - 1 - str(n1).index(str(n0)))",
    "Welk cijfer staat op de plaats van de tienduizendtallen in 4.586.302?": "F(int(n0) // 10000 % 10)",
    "Hoeveel nullen heeft één miljard als je het in cijfers schrijft?": "F(len(str(10**9)) - 1)",
    "Welk van deze grote getallen is het grootst?": "max(a)",
    "Welk van deze grote getallen is het kleinst?": "min(a)",
    "Rond 48.372 af op duizendtallen.": "afronden(n0, 1000)",
    "Rond 2.651.000 af op miljoenen.": "afronden(n0, 1000000)",
    "Rond 7.499 af op honderdtallen.": "afronden(n0, 100)",
    "Rond 125.800 af op tienduizendtallen.": "afronden(n0, 10000)",
    "Een stadion heeft 54.873 plaatsen. Rond dat af op duizendtallen.": "afronden(n0, 1000)",
    "Welk getal ligt precies in het midden tussen 400.000 en 500.000?": "(n0 + n1) / 2",
    "Je schat 398 × 5 door eerst af te ronden. Welke uitkomst is de beste schatting?": "afronden(n0, 100) * n1",
    "Het is 's nachts 3 graden onder nul en 's middags 5 graden boven nul. Hoeveel graden is het warmer geworden?":
        "n0 + n1",
    "In een tabel staat: maandag 12 bezoekers, dinsdag 18 bezoekers, woensdag 25 bezoekers. "
    "Hoeveel bezoekers zijn dat samen?": "n0 + n1 + n2",
    "In een staafgrafiek kozen 9 kinderen appel, 6 kinderen banaan en 3 kinderen peer. "
    "Hoeveel kinderen meer kozen appel dan peer?": "n0 - n2",
    "Een lijngrafiek laat zien: om 9 uur was het 6 graden, om 12 uur 14 graden. "
    "Hoeveel graden is het warmer geworden?": "n3 - n1",
    "In een cirkeldiagram over 40 kinderen is een kwart van de cirkel rood. Voor hoeveel kinderen staat het rode deel?":
        "n0 / 4",
    "In een cirkeldiagram is de helft van de cirkel blauw. Hoeveel procent is blauw?": "F(100) / 2",
    "Sara haalt 6, 8 en 10 punten. Wat is haar gemiddelde?": "(n0 + n1 + n2) / 3",
    "In een tabel staat: Amsterdam 930.000 inwoners, Rotterdam 670.000 inwoners. "
    "Hoeveel inwoners heeft Amsterdam meer?": "n0 - n1",
    "In de dienstregeling vertrekt de bus om 8:15 en komt hij om 8:50 aan. Hoeveel minuten duurt de rit?": "n1 - n0",
    "Welk getal komt direct vóór een miljoen?": "F(10**6) - 1",
    "Welk getal komt direct na 999.999?": "n0 + 1",
    "In een tabel staat: maandag 12 graden, dinsdag 15 graden, woensdag 9 graden. "
    "Hoeveel graden scheelt de warmste dag met de koudste?": "max(n0, n1, n2) - min(n0, n1, n2)",
})


def uitkomst_sommen(data):
    """Questions "Bij welke som is de uitkomst <n>?" whose answers are sums:
    the right answer's sum must give n and neither wrong answer's sum may."""
    fouten = []
    for naam in BESTANDEN:
        pad = os.path.join(data, naam + ".txt")
        if not os.path.exists(pad):
            continue
        for nummer, (goed, fout1, fout2, vraag) in lees(pad):
            m = re.fullmatch(r"Bij welke som is de uitkomst (\d+)\?", vraag)
            if not m:
                continue
            doel = F(int(m.group(1)))
            for i, antwoord in enumerate((goed, fout1, fout2)):
                try:
                    gelijk = som(antwoord) == doel
                except Exception as e:
                    fouten.append(f"{naam}.txt:{nummer}: {e}")
                    continue
                if gelijk != (i == 0):
                    fouten.append(f"{naam}.txt:{nummer}: answer {antwoord!r} {'does not give' if i == 0 else 'also gives'} {doel}")
    return fouten


# Measuring and shapes. Answers without a unit are checked by REGELS above;
# answers with a unit by METEN below.
BESTANDEN += ["meten"]
REGELS.update({
    "Hoeveel meter is 2,5 kilometer?": "n0 * 1000",
    "Hoeveel centimeter is 1,5 meter?": "n0 * 100",
    "Hoeveel centimeter is 2 meter en 5 centimeter?": "n0 * 100 + n1",
    "Hoeveel gram is 1 kilogram en 250 gram?": "n0 * 1000 + n1",
    "Hoeveel gram is een pond?": "F(500)",
    "Hoeveel gram is een ons?": "F(100)",
    "Hoeveel milliliter is anderhalve liter?": "F(3, 2) * 1000",
    "Hoeveel glazen van 250 milliliter schenk je uit een fles van 1 liter?": "n1 * 1000 / n0",
    "Hoeveel meetlatten van 30 centimeter leg je achter elkaar voor 1,5 meter?": "n1 * 100 / n0",
    "Hoeveel hoekpunten heeft een kubus?": "F(8)",
    "Hoeveel ribben heeft een kubus?": "F(12)",
    "Hoeveel vlakken heeft een kubus?": "F(6)",
    "Hoeveel symmetrieassen heeft een vierkant?": "F(4)",
    "Hoeveel symmetrieassen heeft een rechthoek die geen vierkant is?": "F(2)",
    "Hoeveel graden is een rechte hoek?": "F(360, 4)",
    "Hoeveel graden draai je bij een hele draai?": "F(360)",
    "Hoeveel hoekpunten heeft een piramide met een vierkant grondvlak?": "F(4 + 1)",
    "Een doos is 4 cm lang, 3 cm breed en 2 cm hoog. Hoeveel blokjes van 1 cm³ passen erin?": "n0 * n1 * n2",
    "Je fietst in een kwartier van huis naar het zwembad. Hoe ver is dat ongeveer?": "F(15, 60) * 12",  # at 12 km an hour
    "Welke lengte is het langst?": "F(1)",  # 1 kilometer; compared with the other units in METEN
})

# A measure's size in millimetres, grams or millilitres, for comparing answers
# in different units.
EENHEDEN = {"millimeter": 1, "mm": 1, "centimeter": 10, "cm": 10, "meter": 1000, "kilometer": 1000000,
            "gram": 1, "ons": 100, "pond": 500, "kilogram": 1000, "milliliter": 1, "liter": 1000, "cm²": 1, "cm³": 1}

# Questions whose answers carry a unit: an expression in the answers' own unit
# (from the question's numbers n0, n1, ...), "wel: <condition on x>", or
# "grootst"/"kleinst" for the largest or smallest measure after conversion.
METEN = {
    "Een vierkant heeft zijden van 5 cm. Hoe groot is de omtrek?": "4 * n0",
    "Een rechthoek is 6 cm lang en 4 cm breed. Hoe groot is de oppervlakte?": "n0 * n1",
    "Een rechthoek is 7 cm lang en 3 cm breed. Hoe groot is de omtrek?": "2 * (n0 + n1)",
    "Een vierkant heeft een oppervlakte van 9 cm². Hoe lang is één zijde?": "wel: x * x == n0",
    "Een doos is 10 cm lang, 10 cm breed en 10 cm hoog. Hoeveel liter past erin?": "n0 * n1 * n2 / 1000",
    "Welke lengte is het langst?": "grootst",
    "Welk gewicht is het zwaarst?": "grootst",
    "Welke lengte is het kortst?": "kleinst",
}


def maat(tekst):
    """(number, unit) of an answer such as "20 cm" or "0,1 meter", else None."""
    m = re.fullmatch(r"(\d+(?:,\d+)?)\s+(\S+)", tekst.strip())
    if not m or m.group(2) not in EENHEDEN:
        return None
    return getal(m.group(1)), m.group(2)


def meetsommen(data):
    """Recomputes the questions of METEN, whose answers carry a unit; estimates
    such as "Hoe lang is een potlood ongeveer?" have no rule."""
    fouten = []
    pad = os.path.join(data, "meten.txt")
    if not os.path.exists(pad):
        return fouten
    for nummer, (goed, fout1, fout2, vraag) in lees(pad):
        if vraag not in METEN:
            continue
        plek = f"meten.txt:{nummer}"
        antwoorden = [goed, fout1, fout2]
        maten = [maat(a) for a in antwoorden]
        if None in maten:
            fouten.append(f"{plek}: an answer is not a number with a known unit")
            continue
        regel = METEN[vraag]
        if regel in ("grootst", "kleinst"):
            groottes = [x * EENHEDEN[e] for x, e in maten]
            doel = max(groottes) if regel == "grootst" else min(groottes)
            if groottes[0] != doel or groottes.count(doel) > 1:
                fouten.append(f"{plek}: {goed!r} is not the only {'largest' if regel == 'grootst' else 'smallest'} measure")
            continue
        omgeving = {"F": F}
        omgeving.update({f"n{i}": v for i, v in enumerate(getallen(vraag))})
        for i, (x, _) in enumerate(maten):
            if regel.startswith("wel:"):
                omgeving["x"] = x
                klopt = bool(eval(regel[4:], omgeving))
            else:
                klopt = x == F(eval(regel, omgeving))
            if klopt != (i == 0):
                fouten.append(f"{plek}: answer {antwoorden[i]!r} {'is not' if i == 0 else 'is also'} the outcome")
    return fouten


def weggevers(vraag, v, x, fout):
    """What gives the right answer away in a wrong one: a tenth or ten times the
    right value (a child picks the one whose digits the others share), or, in a
    rounding question, a wrong answer that is not rounded itself."""
    if x is None or v == 0:
        return []
    if x == v * 10 or x * 10 == v:
        return [f"wrong answer {fout!r} is ten times or a tenth of the right one"]
    stappen = {"tientallen": 10, "honderdtallen": 100, "duizendtallen": 1000, "tienduizendtallen": 10000,
               "miljoenen": 1000000, "hele euro's": 1}
    m = re.search(r"\bop (" + "|".join(stappen) + ")", vraag)
    if m:
        stap = stappen[m.group(1)]
        if x % stap != 0:
            return [f"wrong answer {fout!r} to a rounding question is not rounded"]
    return []


def lees(pad):
    ruw = open(pad, "rb").read().split(b"\x1a")[0]
    try:
        tekst = ruw.decode("utf-8")
    except UnicodeDecodeError:
        tekst = ruw.decode("cp1252")
    for nummer, regel in enumerate(re.split(r"\r\n|\r|\n", tekst), 1):
        if regel.startswith("*"):
            continue
        velden = regel.split(";")
        if regel.endswith(";"):
            velden.pop()
        if len(velden) == 4:
            yield nummer, velden


def verwacht(vraag, n, a):
    if vraag in REGELS:
        regel = REGELS[vraag]
        omgeving = {"F": F, "afronden": afronden, "a": a, "max": max, "min": min, "int": int, "str": str,
                    "len": len}
        omgeving.update({f"n{i}": v for i, v in enumerate(n)})
        if regel.startswith("wel:"):
            return ("wel", regel[4:].strip(), omgeving)
        return F(eval(regel, omgeving))
    m = re.fullmatch(r"Hoeveel is (.+)\?", vraag)
    if m:
        return som(m.group(1))
    m = re.fullmatch(r"Wat is (de helft|het dubbele) van (.+)\?", vraag)
    if m:
        x = som(m.group(2))
        return x / 2 if m.group(1) == "de helft" else x * 2
    return None


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "DATA")
    fouten, geteld, overgeslagen = [], 0, 0
    for naam in BESTANDEN:
        pad = os.path.join(data, naam + ".txt")
        if not os.path.exists(pad):
            fouten.append(f"{naam}.txt: missing")
            continue
        for nummer, (goed, fout1, fout2, vraag) in lees(pad):
            plek = f"{naam}.txt:{nummer}"
            a = [waarde(goed), waarde(fout1), waarde(fout2)]
            if a[0] is None:
                overgeslagen += 1
                continue
            try:
                v = verwacht(vraag, getallen(vraag), a)
            except Exception as e:  # a rule that does not fit its question
                fouten.append(f"{plek}: {e}")
                continue
            if v is None:
                fouten.append(f"{plek}: numeric answer but no rule for {vraag!r}")
                continue
            geteld += 1
            if isinstance(v, tuple):
                _, voorwaarde, omgeving = v
                for i, x in enumerate(a):
                    if x is None:
                        continue
                    omgeving["x"] = x
                    if bool(eval(voorwaarde, omgeving)) != (i == 0):
                        fouten.append(f"{plek}: answer {[goed, fout1, fout2][i]!r} {'fails' if i == 0 else 'also meets'} the rule")
                continue
            if a[0] != v:
                fouten.append(f"{plek}: right answer {goed!r} but the sum gives {float(v):g}")
            for fout in (fout1, fout2):
                if waarde(fout) == v:
                    fouten.append(f"{plek}: wrong answer {fout!r} is right too")
                fouten.extend(f"{plek}: {t}" for t in weggevers(vraag, v, waarde(fout), fout))
    fouten += uitkomst_sommen(data)
    fouten += meetsommen(data)
    for f in fouten:
        print(f)
    print(f"{geteld} sums recomputed, {overgeslagen} questions without a numeric answer passed over, {len(fouten)} faults")
    return 1 if fouten else 0


if __name__ == "__main__":
    sys.exit(main())
