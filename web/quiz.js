//# allFunctionsCalledOnLoad
'use strict';
// The page's side of the quiz. It builds the panel from the layout table,
// forwards every event to the game (compiled to WebAssembly) and paints the
// view model afterwards, as the Qt window does. No rule of the game lives
// here: what a click, key or tick does is decided by the game. (The first
// line asks chromium to compile the whole script at once, which is quicker
// than one function at a time while the page starts.)

var Module = {
  onRuntimeInitialized() { Pagina.begin(); },
};

const Pagina = (() => {
  const $ = (id) => document.getElementById(id);
  const el = {};  // every control of the panel by its name
  let tabel = [];
  let maten = null;
  let rupsTimer = null;
  let grootScherm = false;
  let vorigeInfo = '';
  let menuSleutel = '';
  const meldingen = [];
  let vraagGetoond = false;
  let stem = null;           // the Dutch voice, once found
  let engelseStem = null;    // a voice for what a question file marks as English, when there is one
  let geenStemReden = '';     // why read-aloud is off, when there is no Dutch voice
  const gesprokenTekst = (t) => t.replace(/\r/g, ' ');

  // ------------------------------------------------------------ the platform
  // What the game asks of the page: messages, the further-round question and
  // speech.
  const platform = {
    melding(titel, tekst) {
      meldingen.push({ titel, tekst });
      if (meldingen.length === 1) toonMelding();
    },
    vraag(titel, tekst) {
      // Shown by render(), which follows the game's open question.
    },
    // Speech that fails leaves the game as it is: the quiz goes on silently.
    // `taal` is "en" for English; without an English voice the Dutch one
    // reads it.
    zeg(tekst, taal) {
      const spraak = window.speechSynthesis;
      if (!spraak || !stem) return;
      try {
        const u = new SpeechSynthesisUtterance(gesprokenTekst(tekst));
        const v = taal === 'en' && engelseStem ? engelseStem : stem;
        u.lang = v.lang;
        if (window.SpeechSynthesisVoice && v instanceof SpeechSynthesisVoice) u.voice = v;
        spraak.speak(u);
      } catch (e) {
        console.warn(e);
      }
    },
    stop() {
      const spraak = window.speechSynthesis;
      try {
        if (spraak && stem) spraak.cancel();
      } catch (e) {
        console.warn(e);
      }
    },
  };

  let voorDialoog = null;  // the control that had the focus before a dialog opened

  // What lies behind an open dialog is out of reach. A browser without
  // `inert` (Safari before 15.5) hides it from screen readers, and the
  // dialog takes the focus back when it leaves (begin()).
  const heeftInert = 'inert' in HTMLElement.prototype;
  function zetAchtergrond(dicht) {
    for (const d of [$('menubalk'), $('oppervlak')]) {
      d.inert = dicht;
      if (heeftInert) continue;
      if (dicht) d.setAttribute('aria-hidden', 'true');
      else d.removeAttribute('aria-hidden');
    }
  }

  function openDialoog(scherm, knop) {
    if (!voorDialoog) voorDialoog = document.activeElement;
    zetAchtergrond(true);
    scherm.hidden = false;
    knop.focus();
  }

  function sluitDialoog(scherm) {
    scherm.hidden = true;
    if (!$('vraagscherm').hidden || !$('meldingscherm').hidden) return;
    zetAchtergrond(false);
    const terug = voorDialoog;
    voorDialoog = null;
    if (terug && terug.isConnected && !terug.disabled && terug.offsetParent !== null) terug.focus();
  }

  function toonMelding() {
    const m = meldingen[0];
    $('meldingtitel').textContent = m.titel;
    $('meldingtekst').textContent = m.tekst.replace(/\r/g, '\n');
    openDialoog($('meldingscherm'), $('meldingok'));
  }

  function meldingOk() {
    meldingen.shift();
    if (meldingen.length) {
      toonMelding();
    } else {
      sluitDialoog($('meldingscherm'));
    }
  }

  // ------------------------------------------------------------ the panel
  function maakBesturing(e) {
    let d;
    switch (e.soort) {
      case 'paneel':
        d = document.createElement('div');
        d.className = 'paneel';
        zetRanden(d, e.buiten, e.binnen, e.rand);
        break;
      case 'label':
        if (/^Label[abc]$/.test(e.naam) || e.naam === 'Labelvraag') {
          // Buttons for pointers and screen readers; from the keyboard they
          // are answered with 1, 2, 3 (A, B, C) and R, and Tab passes them,
          // as in the desktop program.
          d = document.createElement('button');
          d.type = 'button';
          d.tabIndex = -1;
        } else {
          d = document.createElement('div');
        }
        d.className = 'label';
        if (e.afbreken) d.classList.add('afbreken');
        if (e.centreren) d.classList.add('centreren');
        break;
      case 'invoer':
        d = document.createElement('input');
        d.type = 'text';
        d.maxLength = 15;
        d.autocomplete = 'off';
        d.spellcheck = false;
        d.className = 'invoer';
        break;
      case 'keuzegroep': {
        d = document.createElement('fieldset');
        d.className = 'keuzegroep';
        const legend = document.createElement('legend');
        legend.textContent = e.tekst;
        d.append(legend);
        ['1 speler', '2 spelers'].forEach((tekst, i) => {
          const l = document.createElement('label');
          const r = document.createElement('input');
          r.type = 'radio';
          r.name = 'spelers';
          r.value = String(i);
          r.id = 'spelers' + i;
          l.append(r, document.createTextNode(tekst));
          d.append(l);
        });
        break;
      }
      case 'vinkvak': {
        d = document.createElement('label');
        d.className = 'vinkvak';
        const v = document.createElement('input');
        v.type = 'checkbox';
        v.id = 'herhaal';
        d.append(v, document.createTextNode(e.tekst));
        break;
      }
      case 'knop':
        d = document.createElement('button');
        d.type = 'button';
        d.className = 'knop';
        break;
      case 'plaatjesknop': {
        d = document.createElement('button');
        d.type = 'button';
        d.className = 'plaatjesknop';
        const img = document.createElement('img');
        img.alt = '';
        img.src = QUIZ_PLAATJES[e.plaatje].transparant;
        d.append(img);
        break;
      }
      case 'afbeelding':
        d = document.createElement('img');
        d.alt = '';
        d.className = 'plaatje';
        d.src = QUIZ_PLAATJES[e.plaatje][e.transparant ? 'transparant' : 'gewoon'];
        break;
    }
    d.id = e.naam;
    d.classList.add('besturing');
    d.style.left = e.left + 'px';
    d.style.top = e.top + 'px';
    d.style.width = e.width + 'px';
    d.style.height = e.height + 'px';
    if (e.font) {
      d.style.fontSize = e.font + 'px';
      d.style.fontWeight = e.vet ? '700' : '400';
    }
    if (e.achtergrond) d.style.background = e.achtergrond;
    if (e.tekstkleur !== 'rgb(0,0,0)') d.style.color = e.tekstkleur;
    if (e.tekst && e.soort !== 'keuzegroep' && e.soort !== 'vinkvak') d.textContent = e.tekst;
    if (['Label1', 'Label2', 'Label3'].includes(e.naam)) d.classList.add('naar-tekst');
    return d;
  }

  // A panel's bevels: the outer one as its border, the inner one as an inset
  // shadow just inside it.
  function zetRanden(d, buiten, binnen, breedte) {
    const licht = '#fff';
    const donker = 'rgb(128,128,128)';
    if (buiten === 'geen') {
      d.style.border = '0';
    } else {
      d.style.borderStyle = 'solid';
      d.style.borderWidth = breedte + 'px';
      d.style.borderColor = buiten === 'verhoogd' ? `${licht} ${donker} ${donker} ${licht}`
                                                  : `${donker} ${licht} ${licht} ${donker}`;
    }
    zetBinnenrand(d, binnen, breedte);
  }

  function zetBinnenrand(d, binnen, breedte) {
    const licht = '#fff';
    const donker = 'rgb(128,128,128)';
    if (binnen === 'geen') {
      d.style.boxShadow = 'none';
      return;
    }
    const [a, b] = binnen === 'verhoogd' ? [licht, donker] : [donker, licht];
    d.style.boxShadow = `inset ${breedte}px ${breedte}px 0 0 ${a}, inset -${breedte}px -${breedte}px 0 0 ${b}`;
  }

  function bouwPaneel() {
    tabel = QUIZ_INDELING.tabel;
    maten = QUIZ_INDELING.maten;
    const paneel = $('MainPanel');
    for (const e of tabel) {
      if (!e.ouder) {
        el[e.naam] = paneel;
        paneel.classList.add('paneel', 'besturing');
        zetRanden(paneel, e.buiten, e.binnen, e.rand);
        paneel.style.width = e.width + 'px';
        paneel.style.height = e.height + 'px';
        paneel.style.fontSize = maten.font + 'px';
        continue;
      }
      const d = maakBesturing(e);
      el[e.naam] = d;
      el[e.ouder].append(d);
    }
    // A positioned child inside a panel takes its place from the panel's
    // outer corner, as the table gives it, not from inside the border.
    for (const e of tabel) {
      if (e.soort === 'paneel' && e.buiten !== 'geen') {
        for (const kind of el[e.naam].children) {
          kind.style.marginLeft = -e.rand + 'px';
          kind.style.marginTop = -e.rand + 'px';
        }
      }
    }

    // Accessible names, as the window gives them.
    $('NaamSpeler1Edit').setAttribute('aria-label', 'Naam speler 1');
    $('NaamSpeler2Edit').setAttribute('aria-label', 'Naam speler 2');
    $('NaamSpeler2Edit').title = 'Alleen bij twee spelers';
    $('Label1').setAttribute('aria-hidden', 'true');
    $('Label2').setAttribute('aria-hidden', 'true');
    $('StartKwisButton').title = 'Kan pas als je naam is ingevuld en een onderwerp is gekozen';
    $('StopProgrammaBitBtn').setAttribute('aria-label', 'Stop');
    $('StopProgrammaBitBtn').title = 'Het programma stoppen';
    $('VolgendeVraagBitBtn').setAttribute('aria-label', 'Volgende vraag');
    $('VolgendeVraagBitBtn').title = 'Enter, spatie of pijl naar rechts';
    $('StopDezeRondeBitBtn').setAttribute('aria-label', 'Stop');
    $('StopDezeRondeBitBtn').title = 'Deze ronde stoppen';
    $('Labelvraag').title = 'Klik op de vraag of druk op R om hem nog eens te horen';
    ['a', 'b', 'c'].forEach((letter, i) => {
      $('Label' + letter).title = `Toets ${i + 1} of ${letter.toUpperCase()}`;
    });

    // Events, forwarded to the game.
    const invoer = () => voer(() => Module.namen($('NaamSpeler1Edit').value, $('NaamSpeler2Edit').value));
    $('NaamSpeler1Edit').addEventListener('input', invoer);
    $('NaamSpeler2Edit').addEventListener('input', invoer);
    $('spelers0').addEventListener('change', () => voer(() => Module.spelers(0)));
    $('spelers1').addEventListener('change', () => voer(() => Module.spelers(1)));
    $('herhaal').addEventListener('change', () => voer(() => Module.herhaal($('herhaal').checked)));
    for (const naam of ['StartKwisButton', 'StopProgrammaBitBtn', 'VolgendeVraagBitBtn', 'StopDezeRondeBitBtn',
                        'Labela', 'Labelb', 'Labelc', 'Labelvraag']) {
      $(naam).addEventListener('click', () => voer(() => Module.klik(naam)));
    }
    for (const [label, paneelNaam] of [['Labela', 'Panellaba'], ['Labelb', 'Panellabb'], ['Labelc', 'Panellabc']]) {
      $(label).addEventListener('pointermove', (ev) => {
        ev.stopPropagation();
        if (!$(label).disabled) voer(() => Module.muis(paneelNaam));
      });
    }
    $('oppervlak').addEventListener('pointermove', (ev) => {
      if (ev.target === $('oppervlak')) voer(() => Module.muis(''));
    });
  }

  function tekst(t) { return t.replace(/\r/g, '\n'); }

  function zetZichtbaar(d, zichtbaar) {
    d.classList.toggle('verborgen-scherm', !zichtbaar);
  }

  // Copies the view model onto the page, after every event and tick.
  function render() {
    const b = JSON.parse(Module.beeld());
    for (const naam of ['VraagEnAntwoordPanel', 'ControllPanel', 'ScorePanel', 'StartPanel']) {
      zetZichtbaar(el[naam], b[naam].zichtbaar);
    }
    for (const naam of ['NaamSpeler1Edit', 'NaamSpeler2Edit']) {
      if (el[naam].value !== b[naam].tekst) el[naam].value = b[naam].tekst;
      el[naam].disabled = !b[naam].ingeschakeld;
    }
    $('spelers0').checked = b.AantalSpelersRadioGroup === 0;
    $('spelers1').checked = b.AantalSpelersRadioGroup === 1;
    $('herhaal').checked = b.HerhaalFoutenCheckBox;
    el.StartKwisButton.disabled = !b.StartKwisButton.ingeschakeld;
    el.StopProgrammaBitBtn.tabIndex = b.StopProgrammaMetTab ? 0 : -1;
    el.VolgendeVraagBitBtn.disabled = !b.VolgendeVraagBitBtn.ingeschakeld;

    for (const naam of ['GekozenCategorieLabel', 'KwisCategorieLabel', 'Labelvraag', 'KwisInfoLabel',
                        'AantalVragenPanel', 'NogTeDoenPanel', 'NaamSpeler1Panel', 'AantalGoedSpeler1Panel',
                        'AantalFoutSpeler1Panel', 'NaamSpeler2Panel', 'AantalGoedSpeler2Panel',
                        'AantalFoutSpeler2Panel', 'NaamSpeler1Label', 'NaamSpeler2Label']) {
      const t = tekst(b[naam].tekst);
      if (el[naam].textContent !== t) el[naam].textContent = t;
    }
    // The names keep the text shown (a name must hold its visible label for
    // a child who steers by voice); the live region below says the info
    // line as the quiz says it.
    el.Labelvraag.setAttribute('aria-label', 'Vraag: ' + b.Labelvraag.tekst);
    el.KwisCategorieLabel.setAttribute('aria-label', 'Onderwerp: ' + b.KwisCategorieLabel.tekst);
    const kleuren = { geel: 'rgb(255, 255, 0)', limoen: 'rgb(0, 255, 0)', rood: 'rgb(255, 0, 0)' };
    const antwoordenOpen = b.VraagEnAntwoordPanel.ingeschakeld;
    for (const [label, paneelNaam, letter] of [['Labela', 'Panellaba', 'A'], ['Labelb', 'Panellabb', 'B'],
                                                ['Labelc', 'Panellabc', 'C']]) {
      const l = el[label];
      if (l.textContent !== b[label].tekst) l.textContent = b[label].tekst;
      // After a key answer the answers show the letters the keys name.
      l.dataset.letter = b.AntwoordLetters ? letter : '';
      l.style.background = kleuren[b[label].kleur];
      l.setAttribute('aria-label', `Antwoord ${letter}: ${b[label].tekst}`);
      const oordeel = { limoen: 'Gekozen, goed', rood: 'Gekozen, niet goed' }[b[label].kleur];
      l.title = oordeel || `Toets ${' ABC'.indexOf(letter)} of ${letter}`;
      if (l.disabled === antwoordenOpen) l.disabled = !antwoordenOpen;
      zetBinnenrand(el[paneelNaam], b[paneelNaam].verlaagd ? 'verlaagd' : 'verhoogd', 2);
    }
    zetZichtbaar(el.GrotPanel2, b.GrotPanel2.zichtbaar);
    for (const naam of ['GrotImage1a', 'GrotImage1b', 'GrotImage2a', 'GrotImage2b', 'Rups1Speler1', 'Rups2Speler1',
                        'Rups1Speler2', 'Rups2Speler2']) {
      el[naam].style.left = b[naam].left + 'px';
      el[naam].style.top = b[naam].top + 'px';
      el[naam].classList.toggle('onzichtbaar', !b[naam].zichtbaar);
    }

    // The verdict and the turn are announced by screen readers.
    const info = b.KwisBezig ? b.Gesproken.info : '';
    if (info !== vorigeInfo) {
      vorigeInfo = info;
      $('status').textContent = gesprokenTekst(info);
    }

    // The caterpillar timer follows the view model; one that runs already
    // keeps its rhythm.
    if (b.RupsTimer && !rupsTimer) rupsTimer = setInterval(tik, maten.interval);
    if (!b.RupsTimer && rupsTimer) {
      clearInterval(rupsTimer);
      rupsTimer = null;
    }

    renderMenu(b);

    if (b.OpenVraag && !vraagGetoond) {
      vraagGetoond = true;
      $('vraagtitel').textContent = b.OpenVraag.titel;
      $('vraagtekst').textContent = tekst(b.OpenVraag.tekst);
      openDialoog($('vraagscherm'), $('vraagja'));
    } else if (!b.OpenVraag && vraagGetoond) {
      vraagGetoond = false;
      sluitDialoog($('vraagscherm'));
    }
    $('voorlezen').setAttribute('aria-checked', String(b.Voorlezen));

    if (b.Sluiten) sluitProgramma();
  }

  function voer(gebeurtenis) {
    gebeurtenis();
    render();
  }

  function tik() { voer(() => Module.tik()); }

  function sluitProgramma() {
    if (rupsTimer) clearInterval(rupsTimer);
    rupsTimer = null;
    Module.sluit();
    window.close();
    // A page that the browser does not let close says so.
    document.body.replaceChildren();
    const p = document.createElement('main');
    p.style.padding = '2em';
    const h = document.createElement('h1');
    h.textContent = 'De quiz is gestopt.';
    const t = document.createElement('p');
    t.textContent = 'U kunt dit venster sluiten, of de pagina opnieuw laden om verder te spelen.';
    p.append(h, t);
    document.body.append(p);
  }

  // ------------------------------------------------------------ the menu bar
  // One row, as the window's menu bar: the menus that do not fit go behind
  // "»" at its right end, in their order, as the desktop program shows them.
  let categorieMenus = [];  // the category menus, by their place in the game's menu

  function sluitMenus(behalve) {
    for (const knop of document.querySelectorAll('#menubalk .menu > button')) {
      // A menu behind "»" keeps "»" open.
      if (knop === behalve || (behalve && knop.parentElement.contains(behalve))) continue;
      knop.setAttribute('aria-expanded', 'false');
      knop.nextElementSibling.hidden = true;
    }
  }

  // An open menu lies within the window: one that would run off the right
  // edge moves left, and one taller than the room below the bar scrolls.
  // (The "»" menu stands at the bar's right end and opens leftwards, so
  // that a menu opened inside it may widen it.)
  function binnenScherm(lijst) {
    lijst.style.left = '';
    lijst.style.maxHeight = '';
    if (lijst.closest('.meer ul ul')) return;  // inside the "»" menu, which is kept in view itself
    const top = lijst.getBoundingClientRect().top;
    lijst.style.maxHeight = Math.max(0, document.documentElement.clientHeight - top) + 'px';
    if (lijst.parentElement.classList.contains('meer')) return;
    const r = lijst.getBoundingClientRect();
    const breedte = document.documentElement.clientWidth;
    if (r.right > breedte) lijst.style.left = Math.max(-r.left, breedte - r.right) + 'px';
  }

  function maakMenu(titel, items, bijOpenen) {
    const menu = document.createElement('div');
    menu.className = 'menu';
    const knop = document.createElement('button');
    knop.type = 'button';
    knop.textContent = titel;
    knop.setAttribute('aria-expanded', 'false');
    const lijst = document.createElement('ul');
    lijst.hidden = true;
    lijst.id = 'menu-' + document.querySelectorAll('#menubalk .menu').length;
    knop.setAttribute('aria-controls', lijst.id);
    for (const item of items) {
      const li = document.createElement('li');
      li.append(item);
      lijst.append(li);
      item.addEventListener('click', () => {
        if (item.getAttribute('aria-pressed') === null) sluitMenus();
      });
    }
    knop.addEventListener('click', () => {
      const open = knop.getAttribute('aria-expanded') === 'true';
      sluitMenus(knop);
      knop.setAttribute('aria-expanded', String(!open));
      lijst.hidden = open;
      if (!open) binnenScherm(lijst);
      if (!open && bijOpenen) bijOpenen();
    });
    menu.append(knop, lijst);
    return menu;
  }

  // Puts every menu on the bar again, then moves those that do not fit on
  // its one row behind "»", from the last one back.
  function pasMenubalk() {
    const balk = $('menubalk');
    const meer = $('meer');
    if (!meer) return;
    const past = () => balk.scrollWidth <= balk.clientWidth;
    if (meer.hidden && past()) return;  // all on the bar still: an open menu stays open
    const alle = [...balk.querySelectorAll('.menu:not(.meer)')];
    sluitMenus();
    for (const m of alle) {
      const li = m.parentElement.tagName === 'LI' ? m.parentElement : null;
      balk.insertBefore(m, meer);
      if (li) li.remove();
    }
    meer.hidden = true;
    const lijst = meer.querySelector('ul');
    if (past()) return;
    meer.hidden = false;
    for (let i = alle.length - 1; i >= 0 && !past(); --i) {
      const li = document.createElement('li');
      li.append(alle[i]);
      lijst.prepend(li);
    }
  }

  function menuKnop(tekst, actie, id) {
    const b = document.createElement('button');
    b.type = 'button';
    b.textContent = tekst;
    if (id) b.id = id;
    b.addEventListener('click', actie);
    return b;
  }

  // The site served over plain http: browsers install a page, and let it
  // play offline, only from a secure address (https, or this computer).
  const nietBeveiligd = () => typeof QUIZ_SITE !== 'undefined' && QUIZ_SITE && !window.isSecureContext;
  const NIET_BEVEILIGD = 'Deze quiz kan niet ge\u00EFnstalleerd worden en speelt niet zonder internet, omdat ' +
    'de website niet beveiligd is: het adres begint met http:// in plaats van https://. Een browser installeert ' +
    'alleen een beveiligde website.\rVraag de ICT-beheerder van de school om de quiz via https aan te bieden, ' +
    'met een certificaat voor het adres van de server.';

  function bouwMenu(b) {
    const balk = $('menubalk');
    balk.replaceChildren();
    categorieMenus = [];
    b.MainMenu1.forEach((categorie, i) => {
      if (categorie.soort !== 'categorie') return;
      const items = categorie.items.map((onderwerp, j) =>
        menuKnop(onderwerp.tekst, () => voer(() => Module.menu(i, j))));
      categorieMenus[i] = maakMenu(categorie.tekst, items, () => voer(() => Module.menu(i, -1)));
      balk.append(categorieMenus[i]);
    });
    const voorlezen = menuKnop('Vragen voorlezen', () => zetVoorlezen(), 'voorlezen');
    voorlezen.setAttribute('role', 'menuitemcheckbox');
    voorlezen.setAttribute('aria-checked', 'false');
    if (geenStemReden) {
      voorlezen.disabled = true;
      voorlezen.title = geenStemReden;
    }
    const groot = menuKnop('Groot scherm', () => {
      grootScherm = !grootScherm;
      groot.setAttribute('aria-checked', String(grootScherm));
      schaal();
    }, 'grootscherm');
    groot.setAttribute('role', 'menuitemcheckbox');
    groot.setAttribute('aria-checked', String(grootScherm));
    const kies = menuKnop('Map kiezen\u2026', () => MapKeuze.kies(), 'mapkiezen');
    const voorbeeld = menuKnop('Voorbeeldvragen', () => MapKeuze.voorbeeld(), 'voorbeeldvragen');
    const opties = [voorlezen, groot, kies, voorbeeld];
    if (nietBeveiligd()) {
      opties.push(menuKnop('Installeren\u2026', () => platform.melding('Installeren', NIET_BEVEILIGD), 'installeren'));
    }
    balk.append(maakMenu('Opties', opties));
    const info = menuKnop('Info', () => platform.melding('Info',
      'ZIVANTO Educatieve Programma\'s\rQuiz, versie 1.0\r\u00A9 2026 ZIVANTO'), 'info');
    balk.append(maakMenu('Help', [info]));
    const meer = maakMenu('\u00BB', []);
    meer.id = 'meer';
    meer.classList.add('meer');
    meer.hidden = true;
    meer.firstChild.setAttribute('aria-label', 'Meer menu\'s');
    balk.append(meer);
    pasMenubalk();
    // The bar's height decides the room left for the panel.
    schaal();
  }

  function renderMenu(b) {
    const sleutel = JSON.stringify(b.MainMenu1.map((c) => [c.tekst, c.items.map((o) => o.tekst)]));
    if (sleutel !== menuSleutel) {
      menuSleutel = sleutel;
      bouwMenu(b);
    }
    b.MainMenu1.forEach((categorie, i) => {
      if (categorie.soort !== 'categorie' || !categorieMenus[i]) return;
      const knoppen = categorieMenus[i].querySelectorAll('li button');
      categorie.items.forEach((o, j) => { knoppen[j].disabled = !o.ingeschakeld; });
    });
  }

  // ------------------------------------------------------------ read aloud
  // The voices, once the browser has them: some list them only a while
  // after the page asked (chromium with speech-dispatcher takes seconds, on
  // a slow machine far longer). As on the desktop, up to two minutes.
  const stemWachttijd = 120000;
  function zoekStem() {
    const spraak = window.speechSynthesis;
    if (!spraak) return Promise.resolve(null);
    const kies = () => {
      const stemmen = spraak.getVoices();
      const engels = stemmen.filter((v) => /^en([-_]|$)/i.test(v.lang));
      engelseStem = engels.find((v) => /^en[-_]gb/i.test(v.lang)) || engels[0] || null;
      return stemmen.find((v) => /^nl([-_]|$)/i.test(v.lang)) || null;
    };
    const nu = kies();
    if (nu || spraak.getVoices().length) return Promise.resolve(nu);
    return new Promise((klaar) => {
      let wekker = null;
      const einde = () => {
        spraak.removeEventListener('voiceschanged', bijWijziging);
        clearTimeout(wekker);
        klaar(kies());
      };
      // A change with no voices yet is not the list.
      function bijWijziging() {
        if (spraak.getVoices().length) einde();
      }
      spraak.addEventListener('voiceschanged', bijWijziging);
      wekker = setTimeout(einde, stemWachttijd);
    });
  }

  let stemZoeken = null;  // the search for a voice, while it runs
  async function zetVoorlezen() {
    const aan = $('voorlezen').getAttribute('aria-checked') !== 'true';
    if (aan && !stem) {
      if (stemZoeken) return;  // a second click while waiting changes nothing
      $('voorlezen').textContent = 'Vragen voorlezen (even geduld\u2026)';
      stemZoeken = zoekStem();
      stem = await stemZoeken;
      stemZoeken = null;
      const knop = $('voorlezen');
      knop.textContent = 'Vragen voorlezen';
      if (!stem) {
        geenStemReden = 'Er is op dit apparaat geen Nederlandse stem om de vragen voor te lezen.';
        knop.disabled = true;
        knop.title = geenStemReden;
        platform.melding('Vragen voorlezen', geenStemReden);
        voer(() => Module.voorlezen(false));
        return;
      }
      knop.title = engelseStem ? '' : 'Er is geen Engelse stem: Engelse woorden leest de Nederlandse stem voor.';
    }
    voer(() => Module.voorlezen(aan));
  }

  // ------------------------------------------------------------ keys
  let toetsGekozen = null;  // the button the child put the focus on with Tab

  function bijToets(ev) {
    if (!$('vraagscherm').hidden) {
      if (ev.key === 'Escape') { ev.preventDefault(); antwoord(false); }
      return;
    }
    if (!$('meldingscherm').hidden) {
      if (ev.key === 'Escape') { ev.preventDefault(); meldingOk(); }
      return;
    }
    if (ev.key === 'Escape') sluitMenus();
    // The game decides what the key does; the page says where the focus is.
    const doel = ev.target;
    let focus = 'Geen';
    if (doel.closest && doel.closest('#menubalk')) focus = 'Menubalk';
    else if (doel.tagName === 'INPUT') focus = doel.type === 'text' ? 'Tekstvak' : 'Anders';
    else if (['Labela', 'Labelb', 'Labelc', 'Labelvraag'].includes(doel.id)) focus = 'Antwoord';
    else if (doel.tagName === 'BUTTON') focus = doel === toetsGekozen ? 'KnopMetTab' : 'Knop';
    const gevolg = Module.toets(ev.key, ev.repeat, ev.ctrlKey || ev.altKey || ev.metaKey, focus);
    if (gevolg === 'Geen') return;
    ev.preventDefault();
    if (gevolg === 'DrukBesturing' && !doel.disabled) doel.click();
    render();
  }

  function antwoord(ja) {
    voer(() => Module.antwoord(ja));
  }

  // ------------------------------------------------------------ scaling
  // The panel as a whole: where the window is smaller than the panel it
  // shrinks to fit; with Groot scherm it grows to fill the window.
  function schaal() {
    const opp = $('oppervlak');
    const w = opp.clientWidth;
    const h = opp.clientHeight;
    const past = Math.min(w / maten.breedte, h / maten.hoogte);
    const factor = grootScherm ? past : Math.min(1, past);
    const breedte = maten.breedte * factor;
    const hoogte = maten.hoogte * factor;
    let left = Math.floor((w - breedte) / 2);
    let top = grootScherm || factor < 1 ? Math.floor((h - hoogte) / 2) : Math.floor((h - hoogte) / 2) - 50;
    left = Math.max(0, left);
    top = Math.max(0, top);
    const p = $('MainPanel');
    p.style.left = left + 'px';
    p.style.top = top + 'px';
    p.style.transform = factor === 1 ? 'none' : `scale(${factor})`;
  }

  // ------------------------------------------------------------ start
  function start(exeNaam) {
    vraagGetoond = false;
    menuSleutel = '';
    Module.start(exeNaam, platform);
    render();
  }

  function begin() {
    bouwPaneel();
    $('meldingok').addEventListener('click', meldingOk);
    $('vraagja').addEventListener('click', () => antwoord(true));
    $('vraagnee').addEventListener('click', () => antwoord(false));
    document.addEventListener('keydown', (ev) => {
      if (ev.key === 'Tab') toetsGekozen = null;
      bijToets(ev);
    });
    document.addEventListener('keyup', (ev) => {
      if (ev.key === 'Tab' && document.activeElement && document.activeElement.tagName === 'BUTTON') {
        toetsGekozen = document.activeElement;
      }
    });
    document.addEventListener('pointerdown', (ev) => {
      toetsGekozen = null;
      if (!ev.target.closest || !ev.target.closest('#menubalk')) sluitMenus();
    });
    if (!heeftInert) {
      document.addEventListener('focusin', (ev) => {
        const open = [$('vraagscherm'), $('meldingscherm')].find((scherm) => !scherm.hidden);
        if (open && !open.contains(ev.target)) open.querySelector('button').focus();
      });
    }
    const pasAan = () => {
      pasMenubalk();
      schaal();
    };
    window.addEventListener('resize', pasAan);
    // The page's own font, loaded where Arial is missing, widens the menus.
    if (document.fonts) document.fonts.addEventListener('loadingdone', pasAan);
    window.addEventListener('pagehide', () => Module.sluit());
    start('/quiz/quiz');
    MapKeuze.begin();
    el.NaamSpeler1Edit.focus();
    document.documentElement.dataset.klaar = 'ja';
  }

  return { begin, start, render, platform, el: () => el };
})();

// ---------------------------------------------------------------- folders
// A teacher's folder with DATA and MENUS: read once into the game's memory
// (never written to), then the game starts on it with its own look-up rules.
const MapKeuze = (() => {
  const $ = (id) => document.getElementById(id);
  const GROOTSTE = 16 * 1024 * 1024;  // a file larger than this is passed over
  let teller = 0;
  const dbNaam = 'quiz';

  // Only what lies in DATA and MENUS (any case) is read.
  function telt(pad) {
    const delen = pad.split('/');
    return delen.length >= 2 && /^(data|menus)$/i.test(delen[0]);
  }

  // `bestanden`: [{pad, lees: () => Promise<ArrayBuffer>, grootte}], paths
  // relative to the chosen folder.
  async function laad(bestanden, naam) {
    const nodig = bestanden.filter((b) => telt(b.pad));
    if (!nodig.length) {
      Pagina.platform.melding('Map kiezen', `In de map "${naam}" staan geen mappen DATA en MENUS.`);
      Pagina.render();
      return false;
    }
    const wortel = `/map/${++teller}`;
    const teGroot = [];
    const onleesbaar = [];
    for (const b of nodig) {
      if (b.grootte > GROOTSTE) {
        teGroot.push(b.pad);
        continue;
      }
      let inhoud;
      try {
        inhoud = new Uint8Array(await b.lees());
      } catch (e) {
        onleesbaar.push(b.pad);
        continue;
      }
      const pad = `${wortel}/${b.pad}`;
      Module.FS.mkdirTree(pad.slice(0, pad.lastIndexOf('/')));
      Module.FS.writeFile(pad, inhoud);
    }
    Pagina.start(`${wortel}/quiz`);
    // What was wrong with the folder, in the words of the file checker.
    const oordeel = Module.mapOordeel(wortel, teGroot.join('\n'), onleesbaar.join('\n'));
    if (oordeel) {
      Pagina.platform.melding('Map kiezen', `In de map "${naam}" is iets niet in orde.\r\r${oordeel}`);
      Pagina.render();
    }
    return true;
  }

  // ---- File System Access API (Chrome, Edge): a folder handle that is
  // remembered for the next start.
  function db() {
    return new Promise((klaar, fout) => {
      const v = indexedDB.open(dbNaam, 1);
      v.onupgradeneeded = () => v.result.createObjectStore('mappen');
      v.onsuccess = () => klaar(v.result);
      v.onerror = () => fout(v.error);
    });
  }

  async function bewaar(handle) {
    try {
      const d = await db();
      await new Promise((klaar, fout) => {
        const t = d.transaction('mappen', 'readwrite');
        t.objectStore('mappen').put(handle, 'laatste');
        t.oncomplete = klaar;
        t.onerror = () => fout(t.error);
      });
    } catch (e) {
      // Not remembered; the folder works all the same.
    }
  }

  async function haalOp() {
    try {
      const d = await db();
      return await new Promise((klaar) => {
        const v = d.transaction('mappen').objectStore('mappen').get('laatste');
        v.onsuccess = () => klaar(v.result || null);
        v.onerror = () => klaar(null);
      });
    } catch (e) {
      return null;
    }
  }

  async function uitHandle(handle, pad = '', lijst = []) {
    for await (const [naam, kind] of handle.entries()) {
      const hier = pad ? `${pad}/${naam}` : naam;
      if (kind.kind === 'directory') {
        if (!pad && !/^(data|menus)$/i.test(naam)) continue;
        await uitHandle(kind, hier, lijst);
      } else if (pad) {
        const bestand = await kind.getFile();
        lijst.push({ pad: hier, grootte: bestand.size, lees: () => bestand.arrayBuffer() });
      }
    }
    return lijst;
  }

  async function laadHandle(handle) {
    const ok = await laad(await uitHandle(handle), handle.name);
    if (ok) await bewaar(handle);
    return ok;
  }

  // ---- a folder from <input webkitdirectory> or dropped on the page
  function uitInvoer(bestanden) {
    const lijst = [];
    let naam = '';
    for (const f of bestanden) {
      const pad = f.webkitRelativePath || f.name;
      const delen = pad.split('/');
      naam = delen[0];
      lijst.push({ pad: delen.slice(1).join('/'), grootte: f.size, lees: () => f.arrayBuffer() });
    }
    return { lijst, naam };
  }

  function leesMap(entry, pad, lijst) {
    return new Promise((klaar) => {
      const lezer = entry.createReader();
      const alles = [];
      const volgende = () => lezer.readEntries(async (delen) => {
        if (!delen.length) {
          for (const kind of alles) {
            const hier = pad ? `${pad}/${kind.name}` : kind.name;
            if (kind.isDirectory) {
              if (pad || /^(data|menus)$/i.test(kind.name)) await leesMap(kind, hier, lijst);
            } else if (pad) {
              const f = await new Promise((k, fout) => kind.file(k, fout)).catch(() => null);
              if (f) lijst.push({ pad: hier, grootte: f.size, lees: () => f.arrayBuffer() });
            }
          }
          klaar(lijst);
          return;
        }
        alles.push(...delen);
        volgende();
      }, () => klaar(lijst));
      volgende();
    });
  }

  async function kies() {
    if (window.showDirectoryPicker) {
      let handle;
      try {
        handle = await window.showDirectoryPicker({ id: 'quiz', mode: 'read' });
      } catch (e) {
        return;  // the teacher cancelled
      }
      await laadHandle(handle);
      return;
    }
    $('mapkiezer').value = '';
    $('mapkiezer').click();
  }

  async function bijDrop(ev) {
    ev.preventDefault();
    const items = [...ev.dataTransfer.items].filter((i) => i.kind === 'file');
    for (const item of items) {
      if (item.getAsFileSystemHandle) {
        const handle = await item.getAsFileSystemHandle();
        if (handle && handle.kind === 'directory') {
          await laadHandle(handle);
          return;
        }
      }
      const entry = item.webkitGetAsEntry && item.webkitGetAsEntry();
      if (entry && entry.isDirectory) {
        await laad(await leesMap(entry, '', []), entry.name);
        return;
      }
    }
    Pagina.platform.melding('Map kiezen', 'Sleep een map met de mappen DATA en MENUS hierheen.');
    Pagina.render();
  }

  // The folder of the last start, when the browser still lets the page read
  // it; a browser that asks again gets its question on the first click.
  async function begin() {
    $('mapkiezer').addEventListener('change', async () => {
      const { lijst, naam } = uitInvoer($('mapkiezer').files);
      if (lijst.length) {
        await laad(lijst, naam);
      } else {
        // An empty folder gives the input no files, and so no name either.
        Pagina.platform.melding('Map kiezen', 'De gekozen map is leeg: er staan geen mappen DATA en MENUS in.');
        Pagina.render();
      }
    });
    document.addEventListener('dragover', (ev) => ev.preventDefault());
    document.addEventListener('drop', bijDrop);
    if (!window.showDirectoryPicker) return;
    const handle = await haalOp();
    if (!handle) return;
    let toestemming = 'denied';
    try {
      toestemming = await handle.queryPermission({ mode: 'read' });
    } catch (e) {
      return;
    }
    if (toestemming === 'granted') {
      await laadHandle(handle).catch(() => {});
    } else if (toestemming === 'prompt') {
      const eenmalig = async () => {
        document.removeEventListener('pointerdown', eenmalig, true);
        try {
          if (await handle.requestPermission({ mode: 'read' }) === 'granted') await laadHandle(handle);
        } catch (e) {
          // The sample content stays.
        }
      };
      document.addEventListener('pointerdown', eenmalig, true);
    }
  }

  function voorbeeld() { Pagina.start('/quiz/quiz'); }

  return { begin, kies, voorbeeld, laadHandle, laad };
})();

if (typeof QUIZ_SITE !== 'undefined' && QUIZ_SITE && 'serviceWorker' in navigator &&
    location.protocol.startsWith('http')) {
  navigator.serviceWorker.register('sw.js');
}
