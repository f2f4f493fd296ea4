// The page's side of the browser front (linked before the game's own code):
// the canvas, the keyboard, mouse, wheel and game controllers, the player's
// folder in IndexedDB, the synthesiser on an AudioWorklet, screenshots, and the
// mines to share. Everything the game sees goes through the web_* functions of
// platform_web.cpp.
'use strict';

// ---------------------------------------------------------------- the page's words
// In the game's language (the page follows it once the game runs; before that,
// the browser's).
const GRUTALHA_WORDS = {
  English: {
    loading: 'Loading Grutalha…',
    sound: 'Click or press a key for sound',
    soundLoading: 'Sound is loading…',
    noSound: 'No sound in this browser: the game plays silently.',
    failed: 'Grutalha could not start: ',
    ended: 'The game has ended. Reload the page to play again.',
    saves: 'Your settings, scores and mines are kept in this browser (its site data for this page). Clearing the site data removes them.',
    fullscreen: 'Fullscreen', screenshot: 'Screenshot', download: 'Download mine', downloadAll: 'Download all mines',
    upload: 'Upload mines', noMines: 'no custom mines', added: 'Added: ', licences: 'Licences',
    insecure: 'No sound or offline play over plain HTTP: this site needs HTTPS (or localhost).',
    notMine: 'not a mine file', tooLarge: 'larger than {n} KB', noFreeNumber: 'no free custom mine number',
    otherTab: 'Grutalha is already open in another tab', takeOver: 'Play here',
    takenOver: 'Grutalha is now playing in another tab; this one has stopped.', reloadHere: 'Play here again',
    saveFailed: 'Saving failed: ', persistent: 'The browser keeps them until you clear them.',
    notPersistent: 'The browser may clear them when space runs short.',
    version: 'Version', quit: 'Quit', menu: 'Page', back: 'Back', ok: 'OK', pause: 'Pause', map: 'Map', help: 'Help',
    rewind: 'Rewind', block: 'Block', pickaxe: 'Pickaxe', drill: 'Drill', small: 'Small charge',
    large: 'Large charge', erase: 'Erase', space: 'Space', up: 'Up', down: 'Down', left: 'Left', right: 'Right',
    keep: 'Keep', share: 'Share', kept: 'Kept as ', badLink: 'This link is damaged: ', copied: 'The link is copied.',
    tooLongQr: 'The link is too long for a QR code.', chooseMine: 'Choose one of your mines first.',
    runs: 'Proving the run ...', export: 'Export', import: 'Import',
  },
  Português: {
    loading: 'Carregando Grutalha…',
    sound: 'Clique ou tecle para ter som',
    soundLoading: 'Carregando o som…',
    noSound: 'Este navegador não toca o som: o jogo segue em silêncio.',
    failed: 'O Grutalha não pôde começar: ',
    ended: 'O jogo terminou. Recarregue a página para jogar de novo.',
    saves: 'Suas opções, recordes e minas ficam guardados neste navegador (nos dados do site desta página). Apagar os dados do site os remove.',
    fullscreen: 'Tela cheia', screenshot: 'Foto da tela', download: 'Baixar mina', downloadAll: 'Baixar todas as minas',
    upload: 'Enviar minas', noMines: 'nenhuma mina própria', added: 'Acrescentada: ', licences: 'Licenças',
    insecure: 'Sem som nem jogo offline por HTTP simples: este site precisa de HTTPS (ou localhost).',
    notMine: 'não é um arquivo de mina', tooLarge: 'maior que {n} KB', noFreeNumber: 'nenhum número de mina livre',
    otherTab: 'O Grutalha já está aberto em outra aba', takeOver: 'Jogar aqui',
    takenOver: 'O Grutalha agora está em outra aba; esta parou.', reloadHere: 'Jogar aqui de novo',
    saveFailed: 'Não foi possível salvar: ', persistent: 'O navegador os guarda até você apagá-los.',
    notPersistent: 'O navegador pode apagá-los se faltar espaço.',
    version: 'Versão', quit: 'Sair', menu: 'Página', back: 'Voltar', ok: 'OK', pause: 'Pausa', map: 'Mapa', help: 'Ajuda',
    rewind: 'Voltar lance', block: 'Bloco', pickaxe: 'Picareta', drill: 'Broca', small: 'Carga pequena',
    large: 'Carga grande', erase: 'Apagar', space: 'Espaço', up: 'Cima', down: 'Baixo', left: 'Esquerda', right: 'Direita',
    keep: 'Guardar', share: 'Compartilhar', kept: 'Guardada como ', badLink: 'Este link está danificado: ',
    copied: 'O link foi copiado.', tooLongQr: 'O link é longo demais para um código QR.',
    chooseMine: 'Escolha antes uma das suas minas.', runs: 'Provando a partida ...', export: 'Exportar',
    import: 'Importar',
  },
  Español: {
    loading: 'Cargando Grutalha…',
    sound: 'Haz clic o pulsa una tecla para tener sonido',
    soundLoading: 'Cargando el sonido…',
    noSound: 'Este navegador no tiene sonido: el juego sigue en silencio.',
    failed: 'Grutalha no ha podido arrancar: ',
    ended: 'La partida ha terminado. Recarga la página para volver a jugar.',
    saves: 'Tus ajustes, récords y minas se guardan en este navegador (en los datos del sitio de esta página). Si borras los datos del sitio, se pierden.',
    fullscreen: 'Pantalla completa', screenshot: 'Captura', download: 'Descargar mina', downloadAll: 'Descargar todas las minas',
    upload: 'Subir minas', noMines: 'ninguna mina propia', added: 'Añadida: ', licences: 'Licencias',
    insecure: 'Sin sonido ni juego sin conexión por HTTP simple: este sitio necesita HTTPS (o localhost).',
    notMine: 'no es un archivo de mina', tooLarge: 'más de {n} KB', noFreeNumber: 'no queda ningún número de mina propia libre',
    otherTab: 'Grutalha ya está abierto en otra pestaña', takeOver: 'Jugar aquí',
    takenOver: 'Grutalha se juega ahora en otra pestaña; esta se ha detenido.', reloadHere: 'Volver a jugar aquí',
    saveFailed: 'No se ha podido guardar: ', persistent: 'El navegador los guarda hasta que los borres.',
    notPersistent: 'El navegador puede borrarlos si le falta espacio.', version: 'Versión', quit: 'Salir', menu: 'Página',
    back: 'Volver', ok: 'OK', pause: 'Pausa', map: 'Mapa', help: 'Ayuda', rewind: 'Rebobinar', block: 'Bloque',
    pickaxe: 'Pico', drill: 'Taladro', small: 'Carga pequeña', large: 'Carga grande', erase: 'Borrar', space: 'Espacio',
    up: 'Arriba', down: 'Abajo', left: 'Izquierda', right: 'Derecha',
    keep: 'Guardar', share: 'Compartir', kept: 'Guardada como ', badLink: 'Este enlace está dañado: ',
    copied: 'Enlace copiado.', tooLongQr: 'El enlace es demasiado largo para un código QR.',
    chooseMine: 'Elige antes una de tus minas.', runs: 'Comprobando la partida ...', export: 'Exportar',
    import: 'Importar',
  },
  Français: {
    loading: 'Chargement de Grutalha…',
    sound: 'Cliquez ou appuyez sur une touche pour le son',
    soundLoading: 'Chargement du son…',
    noSound: 'Pas de son dans ce navigateur : le jeu continue en silence.',
    failed: 'Grutalha n’a pas pu démarrer : ',
    ended: 'La partie est finie. Rechargez la page pour rejouer.',
    saves: 'Vos réglages, scores et mines sont gardés dans ce navigateur (les données de site de cette page). Effacer les données du site les supprime.',
    fullscreen: 'Plein écran', screenshot: 'Capture d’écran', download: 'Télécharger la mine', downloadAll: 'Télécharger toutes les mines',
    upload: 'Importer des mines', noMines: 'aucune mine perso', added: 'Ajoutée : ', licences: 'Licences',
    insecure: 'Pas de son ni de jeu hors ligne en HTTP simple : ce site demande HTTPS (ou localhost).',
    notMine: 'pas un fichier de mine', tooLarge: 'plus de {n} Ko', noFreeNumber: 'plus aucun numéro de mine perso libre',
    otherTab: 'Grutalha est déjà ouvert dans un autre onglet', takeOver: 'Jouer ici',
    takenOver: 'Grutalha tourne maintenant dans un autre onglet ; celui-ci s’est arrêté.', reloadHere: 'Rejouer ici',
    saveFailed: 'L’enregistrement a échoué : ', persistent: 'Le navigateur les garde jusqu’à ce que vous les effaciez.',
    notPersistent: 'Le navigateur peut les effacer s’il manque de place.', version: 'Version', quit: 'Quitter', menu: 'Page',
    back: 'Retour', ok: 'OK', pause: 'Pause', map: 'Carte', help: 'Aide', rewind: 'Retour arrière', block: 'Bloc',
    pickaxe: 'Pioche', drill: 'Foreuse', small: 'Petite charge', large: 'Grosse charge', erase: 'Effacer', space: 'Espace',
    up: 'Haut', down: 'Bas', left: 'Gauche', right: 'Droite',
    keep: 'Garder', share: 'Partager', kept: 'Gardée sous ', badLink: 'Ce lien est abîmé : ',
    copied: 'Le lien est copié.', tooLongQr: 'Le lien est trop long pour un code QR.',
    chooseMine: 'Choisissez d’abord une de vos mines.', runs: 'Vérification de la partie ...', export: 'Exporter',
    import: 'Importer',
  },
  Deutsch: {
    loading: 'Grutalha wird geladen…',
    sound: 'Für Ton klicken oder eine Taste drücken',
    soundLoading: 'Der Ton wird geladen…',
    noSound: 'Kein Ton in diesem Browser: Das Spiel läuft stumm weiter.',
    failed: 'Grutalha konnte nicht starten: ',
    ended: 'Das Spiel ist beendet. Lade die Seite neu, um weiterzuspielen.',
    saves: 'Deine Einstellungen, Bestenliste und Minen bleiben in diesem Browser (in den Websitedaten dieser Seite). Wer die Websitedaten löscht, löscht auch sie.',
    fullscreen: 'Vollbild', screenshot: 'Bildschirmfoto', download: 'Mine herunterladen', downloadAll: 'Alle Minen herunterladen',
    upload: 'Minen hochladen', noMines: 'keine eigenen Minen', added: 'Hinzugefügt: ', licences: 'Lizenzen',
    insecure: 'Kein Ton und kein Spiel offline über einfaches HTTP: Diese Seite braucht HTTPS (oder localhost).',
    notMine: 'keine Minendatei', tooLarge: 'größer als {n} KB', noFreeNumber: 'keine freie Nummer für eigene Minen mehr',
    otherTab: 'Grutalha ist schon in einem anderen Tab offen', takeOver: 'Hier spielen',
    takenOver: 'Grutalha läuft jetzt in einem anderen Tab; dieser hier ist angehalten.', reloadHere: 'Wieder hier spielen',
    saveFailed: 'Speichern fehlgeschlagen: ', persistent: 'Der Browser behält sie, bis du sie löschst.',
    notPersistent: 'Der Browser kann sie löschen, wenn der Platz knapp wird.', version: 'Version', quit: 'Beenden', menu: 'Seite',
    back: 'Zurück', ok: 'OK', pause: 'Pause', map: 'Karte', help: 'Hilfe', rewind: 'Zurückspulen', block: 'Block',
    pickaxe: 'Spitzhacke', drill: 'Bohrer', small: 'Kleine Ladung', large: 'Große Ladung', erase: 'Löschen', space: 'Leertaste',
    up: 'Hoch', down: 'Runter', left: 'Links', right: 'Rechts',
    keep: 'Behalten', share: 'Teilen', kept: 'Gespeichert als ', badLink: 'Dieser Link ist beschädigt: ',
    copied: 'Der Link ist kopiert.', tooLongQr: 'Der Link ist zu lang für einen QR-Code.',
    chooseMine: 'Wähle zuerst eine deiner Minen.', runs: 'Der Lauf wird geprüft ...', export: 'Exportieren',
    import: 'Importieren',
  },
  Italiano: {
    loading: 'Caricamento di Grutalha…',
    sound: 'Fai clic o premi un tasto per l’audio',
    soundLoading: 'Caricamento dell’audio…',
    noSound: 'Nessun audio in questo browser: il gioco continua in silenzio.',
    failed: 'Grutalha non è riuscito ad avviarsi: ',
    ended: 'La partita è finita. Ricarica la pagina per giocare ancora.',
    saves: 'Le tue impostazioni, i punteggi e le miniere restano in questo browser (nei dati del sito di questa pagina). Cancellando i dati del sito si perdono.',
    fullscreen: 'Schermo intero', screenshot: 'Istantanea', download: 'Scarica la miniera', downloadAll: 'Scarica tutte le miniere',
    upload: 'Carica miniere', noMines: 'nessuna miniera personale', added: 'Aggiunta: ', licences: 'Licenze',
    insecure: 'Niente audio né gioco offline su HTTP semplice: questo sito richiede HTTPS (o localhost).',
    notMine: 'non è un file di miniera', tooLarge: 'più di {n} KB', noFreeNumber: 'nessun numero libero per le miniere personali',
    otherTab: 'Grutalha è già aperto in un’altra scheda', takeOver: 'Gioca qui',
    takenOver: 'Grutalha ora gira in un’altra scheda; questa si è fermata.', reloadHere: 'Gioca di nuovo qui',
    saveFailed: 'Salvataggio non riuscito: ', persistent: 'Il browser li conserva finché non li cancelli.',
    notPersistent: 'Il browser può cancellarli se manca spazio.', version: 'Versione', quit: 'Esci', menu: 'Pagina',
    back: 'Indietro', ok: 'OK', pause: 'Pausa', map: 'Mappa', help: 'Aiuto', rewind: 'Riavvolgi', block: 'Blocco',
    pickaxe: 'Piccone', drill: 'Trivella', small: 'Carica piccola', large: 'Carica grande', erase: 'Cancella', space: 'Spazio',
    up: 'Su', down: 'Giù', left: 'Sinistra', right: 'Destra',
    keep: 'Tieni', share: 'Condividi', kept: 'Salvata come ', badLink: 'Questo link è danneggiato: ',
    copied: 'Link copiato.', tooLongQr: 'Il link è troppo lungo per un codice QR.',
    chooseMine: 'Scegli prima una delle tue miniere.', runs: 'Verifica della partita ...', export: 'Esporta',
    import: 'Importa',
  },
};
// Each pack's language code, for the page's lang attribute and the browser's list.
const GRUTALHA_CODES = { English: 'en', Português: 'pt', Español: 'es', Français: 'fr', Deutsch: 'de', Italiano: 'it' };

// The first of the browser's preferred languages that the game has.
function gwBrowserLanguage() {
  const tags = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
  for (const tag of tags) {
    const code = tag.toLowerCase().split(/[-_]/)[0];
    for (const name of Object.keys(GRUTALHA_CODES)) if (GRUTALHA_CODES[name] === code) return name;
  }
  return 'English';
}
let grutalhaLang = gwBrowserLanguage();
const grutalhaParams = new URLSearchParams(location.search);

// A word missing from a language's list is said in English.
function gw(key) {
  const w = (GRUTALHA_WORDS[grutalhaLang] || {})[key];
  return w !== undefined ? w : GRUTALHA_WORDS.English[key];
}
function gwEl(id) { return document.getElementById(id); }
function gwSay(text) { const s = gwEl('status'); if (s) s.textContent = text; }

function gwApplyWords() {
  document.documentElement.lang = GRUTALHA_CODES[grutalhaLang] || 'en';
  for (const el of document.querySelectorAll('[data-word]')) el.textContent = gw(el.dataset.word);
  for (const el of document.querySelectorAll('[data-label]')) el.setAttribute('aria-label', gw(el.dataset.label));
  if (Module.grutalhaSoundState === 'off' && gwFirstFrame) gwSay(gw('sound'));
  gwShowSaves();
}

// ---------------------------------------------------------------- the canvas
Module.canvas = gwEl('screen');
// Desynchronised: the page goes to the screen without waiting for the rest of
// the document (a quarter less CPU for the browser at 30 pages a second).
const gwCtx = Module.canvas.getContext('2d', { alpha: false, desynchronized: true });
let gwFirstFrame = false;

Module.grutalhaShow = function (ptr, w, h) {
  const data = new Uint8ClampedArray(HEAPU8.buffer, ptr, w * h * 4);
  gwCtx.putImageData(new ImageData(data, w, h), 0, 0);
  window.grutalhaShown = (window.grutalhaShown || 0) + 1;  // the tests wait on it
  gwPollPads();
};

Module.grutalhaFirstFrame = function () {
  gwFirstFrame = true;
  window.grutalhaFirstFrameAt = performance.now();
  document.body.classList.add('running');
  if (Module.grutalhaSoundState === 'off') gwSay(gw('sound'));
  else gwSay('');
  gwFillMineList();
  gwAskPersistence();
  gwReadKeys();
};

// After every flip: the frame, the status and whether a name is being typed
// (the tests wait on these; the touch controls follow the status).
Module.grutalhaFrame = function (frame, status, naming, started, minerX, score) {
  window.grutalhaFrame = frame;
  window.grutalhaStarted = started;
  window.grutalhaMinerX = minerX;
  window.grutalhaScore = score;
  if (status !== window.grutalhaStatus || naming !== window.grutalhaNaming) {
    window.grutalhaStatus = status;
    window.grutalhaNaming = naming;
    gwTouchFollows(status, naming);
  }
};

Module.grutalhaLanguage = function (name) {
  window.grutalhaGameLanguage = name;  // the tests wait on it
  if (GRUTALHA_WORDS[name]) grutalhaLang = name;
  else grutalhaLang = Object.keys(GRUTALHA_WORDS).find((n) => n.toLowerCase() === name.toLowerCase()) || 'English';
  gwApplyWords();
};

// The browser's languages in the player's order, for a first visit (the game
// frees the string).
Module.grutalhaLanguages = function () {
  const l = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || 'en'];
  return gwCString(l.join(' '));
};

Module.grutalhaFailed = function () { gwSay(gw('failed') + (window.grutalhaLastError || '')); };
Module.grutalhaEnded = function (code) {
  window.grutalhaExitCode = code;
  gwSaveNow();
  gwSay(gw('ended'));
};
Module.grutalhaTapeResult = function (line) {
  window.grutalhaTapeResult = line;
  console.log('grutalha-tape: ' + line);
};
Module.printErr = function (text) {
  window.grutalhaLastError = text;
  console.warn(text);
};

// Sharp scaling: the page fills the room it has, letterboxed, pixels as
// squares: a whole number of the screen's own pixels to a page pixel when that
// keeps at least nine tenths of the room, else the largest size that fits. On a
// touch screen the pad takes its side (landscape) or the part below (portrait)
// and the page's bar folds away behind its button.
function gwFit() {
  const touch = document.body.classList.contains('touch');
  const portrait = window.innerHeight > window.innerWidth;
  document.body.classList.toggle('portrait', touch && portrait);
  document.body.classList.toggle('landscape', touch && !portrait);
  const bar = gwEl('bar'), pad = gwEl('pad');
  let aw = window.innerWidth, ah = window.innerHeight;
  if (touch && document.body.classList.contains('naming')) {
    ah -= Math.min(gwEl('letters').offsetHeight, ah * 0.6);  // the letters under the game
  } else if (touch) {
    if (portrait) ah -= Math.min(pad ? pad.offsetHeight : 0, ah / 2);
    else {
      const l = gwEl('padL').getBoundingClientRect(), r = gwEl('padR').getBoundingClientRect();
      aw -= 2 * Math.min(Math.max(l.right, aw - r.left) + 4, aw / 4);
    }
  } else if (!document.fullscreenElement) {
    ah -= (bar ? bar.offsetHeight : 0) + (gwEl('message') ? gwEl('message').offsetHeight : 0) +
      (gwEl('saves') ? gwEl('saves').offsetHeight : 0) + 8;
  }
  // Portrait: the game in the middle of the room above the pad.
  gwEl('stage').style.height = touch && portrait ? Math.floor(ah) + 'px' : '';
  const dpr = window.devicePixelRatio || 1;
  const k = Math.max(0.1, Math.min(aw / 800, ah / 600));
  const whole = Math.floor(k * dpr);
  const use = whole >= 1 && whole >= 0.9 * k * dpr ? whole / dpr : k;
  Module.canvas.style.width = Math.floor(800 * use) + 'px';
  Module.canvas.style.height = Math.floor(600 * use) + 'px';
}
window.addEventListener('resize', gwFit);
window.addEventListener('orientationchange', gwFit);
document.addEventListener('fullscreenchange', gwFit);

function gwToggleFullscreen() {
  if (document.fullscreenElement) document.exitFullscreen();
  else gwEl('stage').requestFullscreen().catch(() => {});
}

function gwDownload(blob, name) {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = name;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}

function gwScreenshot() {
  const d = new Date(), p = (n) => String(n).padStart(2, '0');
  const name = `grutalha_${d.getFullYear()}-${p(d.getMonth() + 1)}-${p(d.getDate())}_${p(d.getHours())}-${p(d.getMinutes())}-${p(d.getSeconds())}.png`;
  Module.canvas.toBlob((b) => {
    if (!b) return;
    gwDownload(b, name);
    // The game names the file on screen for two seconds.
    const buf = _malloc(64);
    stringToUTF8(name, buf, 64);
    _web_shot(buf);
    _free(buf);
  }, 'image/png');
}

// ---------------------------------------------------------------- input
// The player's [keys] and [pad] lines of options.ini move the keys and buttons
// as on the desktop; the game keeps the mapping itself. The page only tells it
// when the file was replaced, once the game's own call that replaced it has
// returned (the keys-and-buttons screen writes it from inside a frame).
function gwReadKeys() {
  setTimeout(() => { if (typeof _web_read_keys === 'function') _web_read_keys(); }, 0);
}

// A string for the game, in memory of its own (the caller frees it).
function gwCString(text) {
  const n = text.length * 4 + 1, p = _malloc(n);
  stringToUTF8(text, p, n);
  return p;
}

let gwCodeBuf = 0;
// `pad`: a key of the touch pad, the game's own key for its action whatever
// the player's mapping.
function gwKey(code, down, pad) {
  if (!gwCodeBuf) gwCodeBuf = _malloc(64);
  stringToUTF8(code, gwCodeBuf, 64);
  _web_key(gwCodeBuf, (down ? 1 : 0) | (pad ? 2 : 0));
}

window.addEventListener('keydown', (e) => {
  gwStartSound();
  gwTouchOff();
  // F5 and Ctrl+R (below) reload the page as everywhere else; in the editor F5
  // is the editor's own (the solver's check).
  if (e.code === 'F5' && window.grutalhaStatus !== 13) return;
  // Alt+Enter and F11 belong to the page, F12 and Print Screen to screenshots.
  if ((e.code === 'Enter' || e.code === 'NumpadEnter') && e.altKey || e.code === 'F11') {
    e.preventDefault();
    if (!e.repeat) gwToggleFullscreen();
    return;
  }
  if (e.code === 'F12' || e.code === 'PrintScreen') {
    e.preventDefault();
    if (!e.repeat) gwScreenshot();
    return;
  }
  if (!gwFirstFrame || e.ctrlKey || e.metaKey) return;  // the browser's own shortcuts
  if (e.target instanceof HTMLSelectElement || e.target instanceof HTMLInputElement) return;  // the page's own list
  e.preventDefault();
  gwKey(e.code, true);
  if (e.key.length >= 1 && [...e.key].length === 1 && !e.altKey) _web_text(e.key.codePointAt(0));
});
window.addEventListener('keyup', (e) => {
  if (!gwFirstFrame) return;
  gwKey(e.code, false);
});

function gwPagePoint(e) {
  const r = Module.canvas.getBoundingClientRect();
  const x = Math.floor((e.clientX - r.left) * 800 / r.width), y = Math.floor((e.clientY - r.top) * 600 / r.height);
  _web_mouse(Math.max(0, Math.min(799, x)), Math.max(0, Math.min(599, y)));
}
const gwBit = (b) => (b === 0 ? 1 : b === 2 ? 2 : b === 1 ? 4 : 0);
Module.canvas.addEventListener('mousemove', (e) => { if (gwFirstFrame) gwPagePoint(e); });
Module.canvas.addEventListener('mousedown', (e) => {
  gwStartSound();
  if (!gwFirstFrame) return;
  e.preventDefault();
  Module.canvas.focus();
  gwPagePoint(e);
  gwEndDemo();
  if (gwBit(e.button)) _web_button(gwBit(e.button), 1);
});
window.addEventListener('mouseup', (e) => { if (gwFirstFrame && gwBit(e.button)) _web_button(gwBit(e.button), 0); });

// A click or tap ends the demo as a key does: a key the menu has no use for,
// held for a moment (the game lets go of it when the menu takes over).
function gwEndDemo() {
  if (window.grutalhaStatus !== 3) return;
  gwKey('KeyK', true);
  requestAnimationFrame(() => requestAnimationFrame(() => gwKey('KeyK', false)));
}

// Touch on the page: a tap is a click where the finger lifts, a drag holds the
// left button (the editor fills), a long press or a second finger is the right
// button. The browser's own gestures (scrolling, back swipes, zoom) are off
// over the game.
const gwTouches = new Map();
let gwLongPress = 0;
function gwTouchPoint(e) { gwPagePoint(e); }
// After the game's next frame (it has seen what was sent before).
function gwAfterFrame(f) {
  const n = window.grutalhaFrame || 0;
  const wait = () => ((window.grutalhaFrame || 0) > n ? f() : requestAnimationFrame(wait));
  requestAnimationFrame(wait);
}
function gwRightClick() {
  _web_button(2, 1);
  requestAnimationFrame(() => requestAnimationFrame(() => _web_button(2, 0)));
}
Module.canvas.addEventListener('pointerdown', (e) => {
  if (e.pointerType !== 'touch') return;
  e.preventDefault();
  gwStartSound();
  // The touch that brings the pad back moves the game aside: it is no click.
  if (!document.body.classList.contains('touch')) { gwTouchOn(); return; }
  if (!gwFirstFrame) return;
  gwEndDemo();
  if (gwTouches.size >= 1) {  // a second finger: the right button, and no click
    for (const t of gwTouches.values()) t.done = true;
    clearTimeout(gwLongPress);
    gwRightClick();
    gwTouches.set(e.pointerId, { x: e.clientX, y: e.clientY, done: true });
    return;
  }
  const t = { x: e.clientX, y: e.clientY, dragging: false, done: false };
  gwTouches.set(e.pointerId, t);
  gwTouchPoint(e);
  clearTimeout(gwLongPress);
  gwLongPress = setTimeout(() => {
    if (t.done || t.dragging) return;
    t.done = true;
    gwRightClick();
  }, 500);
});
Module.canvas.addEventListener('pointermove', (e) => {
  const t = gwTouches.get(e.pointerId);
  if (!t || !gwFirstFrame) return;
  e.preventDefault();
  if (t.dragging || t.done) gwTouchPoint(e);
  if (!t.done && !t.dragging && Math.hypot(e.clientX - t.x, e.clientY - t.y) > 10) {
    t.dragging = true;  // the button goes down where the finger did
    gwPagePoint({ clientX: t.x, clientY: t.y });
    _web_button(1, 1);
    gwAfterFrame(() => { if (t.dragging && gwTouches.get(e.pointerId) === t) gwPagePoint(t.last); });
  }
  t.last = { clientX: e.clientX, clientY: e.clientY };
});
function gwTouchUp(e) {
  // A touch lets sound start when the finger lifts.
  gwStartSound();
  if (gwAudio && gwAudio.state === 'suspended') gwAudio.resume().catch(() => {});
  const t = gwTouches.get(e.pointerId);
  if (!t) return;
  gwTouches.delete(e.pointerId);
  clearTimeout(gwLongPress);
  if (!gwFirstFrame) return;
  if (t.dragging) _web_button(1, 0);
  else if (!t.done && e.type === 'pointerup') {
    gwTouchPoint(e);
    _web_button(1, 1);
    _web_button(1, 0);
  }
}
Module.canvas.addEventListener('pointerup', gwTouchUp);
Module.canvas.addEventListener('pointercancel', gwTouchUp);
// The browser's mouse events that follow a touch are not a second click.
for (const ev of ['touchstart', 'touchmove', 'touchend'])
  Module.canvas.addEventListener(ev, (e) => e.preventDefault(), { passive: false });
Module.canvas.addEventListener('contextmenu', (e) => e.preventDefault());
Module.canvas.addEventListener('wheel', (e) => {
  e.preventDefault();
  if (gwFirstFrame && e.deltaY) _web_wheel(e.deltaY < 0 ? 1 : -1);
}, { passive: false });

// Play pauses when the page loses the focus or is hidden.
window.addEventListener('blur', () => { if (gwFirstFrame) _web_blur(); });
document.addEventListener('visibilitychange', () => {
  if (document.visibilityState === 'hidden') {
    if (gwFirstFrame) _web_blur();
    gwSaveNow();
  }
});

// Game controllers in the browser's standard layout, as the desktop's numbering.
// standard index -> the desktop's button number
const GW_PAD = { 0: 0, 1: 1, 2: 2, 3: 3, 8: 4, 16: 5, 9: 6, 10: 7, 11: 8, 4: 9, 5: 10, 12: 11, 13: 12, 14: 13, 15: 14 };
let gwPadSeen = false;
function gwPollPads() {
  if (!navigator.getGamepads) return;
  let bits = 0, ax = 0, ay = 0, lt = 0, rt = 0, any = false;
  for (const p of navigator.getGamepads()) {
    if (!p || p.mapping !== 'standard') continue;
    any = true;
    p.buttons.forEach((b, i) => { if (b.pressed && GW_PAD[i] !== undefined) bits |= 1 << GW_PAD[i]; });
    const axis = (v) => Math.max(-32768, Math.min(32767, Math.round(v * 32767)));
    if (Math.abs(p.axes[0] || 0) > Math.abs(ax / 32767)) ax = axis(p.axes[0] || 0);
    if (Math.abs(p.axes[1] || 0) > Math.abs(ay / 32767)) ay = axis(p.axes[1] || 0);
    lt = Math.max(lt, Math.round((p.buttons[6] ? p.buttons[6].value : 0) * 32767));
    rt = Math.max(rt, Math.round((p.buttons[7] ? p.buttons[7].value : 0) * 32767));
  }
  if (bits || Math.abs(ax) > 8000 || Math.abs(ay) > 8000) gwTouchOff();
  if (any || gwPadSeen) _web_pad(bits, ax, ay, lt, rt);
  gwPadSeen = any;
}

// ---------------------------------------------------------------- sound
// FluidSynth (js-synthesizer) on an AudioWorklet. Browsers start sound only
// after a click or a key, and the soundfont is fetched only then (6 MB nobody
// asked for otherwise). Until both are there the game plays silently; the programs and controllers set meanwhile are
// kept and sent once the synthesiser is ready.
Module.grutalhaSoundState = 'off';
let gwSynth = null, gwGain = null, gwAudio = null, gwFont = null, gwFontAsked = false;
let gwVolume = 127;
const gwKept = new Map();  // status byte | data1 << 8 -> the last message, for programs and controllers

function gwStartSoundfont() {
  if (gwFontAsked || grutalhaParams.has('nosound')) return;
  gwFontAsked = true;
  gwFont = fetch('sound/TimGM6mb.sf2').then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(new Error(r.status))));
  gwFont.catch(() => {});
  gwTryReady();
}

function gwStartSound() {
  if (Module.grutalhaSoundState !== 'off' || grutalhaParams.has('nosound')) return;
  const AC = window.AudioContext || window.webkitAudioContext;
  if (!AC || !window.AudioWorkletNode) {
    Module.grutalhaSoundState = 'none';
    gwSay(gw(window.isSecureContext === false ? 'insecure' : 'noSound'));
    return;
  }
  Module.grutalhaSoundState = 'starting';
  if (gwFirstFrame) gwSay(gw('soundLoading'));
  gwStartSoundfont();
  gwAudio = new AC();
  // The synthesiser's page half, loaded only now (its wasm half runs in the worklet).
  const script = new Promise((ok, fail) => {
    const s = document.createElement('script');
    s.src = 'sound/js-synthesizer.min.js';
    s.onload = ok;
    s.onerror = fail;
    document.head.appendChild(s);
  });
  script.then(() => gwAudio.audioWorklet.addModule('sound/libfluidsynth.js'))
    .then(() => gwAudio.audioWorklet.addModule('sound/js-synthesizer.worklet.js'))
    .then(() => {
      const synth = new JSSynth.AudioWorkletNodeSynthesizer();
      synth.init(gwAudio.sampleRate);
      const node = synth.createAudioNode(gwAudio);
      gwGain = gwAudio.createGain();
      gwGain.gain.value = gwVolume / 127;
      node.connect(gwGain).connect(gwAudio.destination);
      gwSynth = synth;
      Module.grutalhaSoundState = 'synth';
      gwTryReady();
    })
    .catch((err) => { console.warn(err); Module.grutalhaSoundState = 'none'; gwSay(gw('noSound')); });
}

function gwTryReady() {
  if (!gwSynth || !gwFont || Module.grutalhaSoundState !== 'synth') return;
  Module.grutalhaSoundState = 'font';
  gwFont.then((buf) => gwSynth.loadSFont(buf)).then(() => {
    Module.grutalhaSoundState = 'ready';
    for (const m of gwKept.values()) gwPlay(m);
    if (gwFirstFrame) gwSay('');
  }).catch((err) => { console.warn(err); Module.grutalhaSoundState = 'none'; gwSay(gw('noSound')); });
}

function gwPlay(msg) {
  window.grutalhaMidiPlayed = (window.grutalhaMidiPlayed || 0) + 1;
  const st = msg & 0xF0, ch = msg & 0x0F, d1 = (msg >> 8) & 0x7F, d2 = (msg >> 16) & 0x7F;
  switch (st) {
    case 0x80: gwSynth.midiNoteOff(ch, d1); break;
    case 0x90: gwSynth.midiNoteOn(ch, d1, d2); break;
    case 0xA0: gwSynth.midiKeyPressure(ch, d1, d2); break;
    case 0xB0: gwSynth.midiControl(ch, d1, d2); break;
    case 0xC0: gwSynth.midiProgramChange(ch, d1); break;
    case 0xD0: gwSynth.midiChannelPressure(ch, d1); break;
    case 0xE0: gwSynth.midiPitchBend(ch, d1 | (d2 << 7)); break;
  }
}

Module.grutalhaMidi = function (msg) {
  const st = msg & 0xF0;
  if (st === 0xB0 || st === 0xC0 || st === 0xE0) gwKept.set(st === 0xB0 ? (msg & 0xFFFF) : (msg & 0xFF), msg);
  if (Module.grutalhaSoundState === 'ready') gwPlay(msg);
};
Module.grutalhaVolume = function (v) {
  gwVolume = v;
  window.grutalhaVolumeNow = v;
  if (gwGain) gwGain.gain.value = v / 127;
};

// ---------------------------------------------------------------- the player's folder
// /save lives in IndexedDB: read before the game starts, written back after
// every save (the safe writer's rename, a removal) and when the page goes away.
// The game waits for a save to reach IndexedDB before it goes on
// (Module.grutalhaSaving, read by the front's sleep); one that fails is shown
// on the game's screen with its files and the browser's reason. A sync that
// meets a file renamed or removed while it ran is tried again. Only the tab
// that holds the game writes (below): one taken over never saves again.
let gwSyncing = false, gwSyncAgain = false, gwSyncTries = 0, gwStopped = false;
const gwPending = new Set();  // the files saved since the last good sync
Module.grutalhaSaving = false;
function gwSaveNow() {
  if (gwStopped || !gwHeld) return;
  if (gwSyncing) { gwSyncAgain = true; return; }
  gwSyncing = true;
  Module.grutalhaSaving = true;
  const these = [...gwPending];
  gwPending.clear();
  FS.syncfs(false, (err) => {
    gwSyncing = false;
    if (err && ++gwSyncTries < 5) {
      for (const f of these) gwPending.add(f);
      setTimeout(gwSaveNow, 50 * gwSyncTries);
      return;
    }
    gwSyncTries = 0;
    if (err) {
      const why = (err && (err.message || err.name)) || String(err);
      console.warn('grutalha: saving to the browser failed', err);
      for (const f of these.length ? these : ['/save']) {
        const a = gwCString(f), b = gwCString(why);
        _web_save_failed(a, b);
        _free(a);
        _free(b);
      }
      window.grutalhaSaveFailed = (window.grutalhaSaveFailed || 0) + 1;
      gwSay(gw('saveFailed') + these.join(', ') + ': ' + why);
    }
    if (gwSyncAgain) { gwSyncAgain = false; gwSaveNow(); return; }
    Module.grutalhaSaving = false;
    // Everything asked for is written (the tests wait on this count).
    if (!err) window.grutalhaSaved = (window.grutalhaSaved || 0) + 1;
  });
}
window.addEventListener('pagehide', gwSaveNow);

// The browser may evict a site's storage when space runs short unless asked to
// keep it: asked once the game runs, the answer on the "saves" line.
let gwPersisted;
function gwAskPersistence() {
  if (!navigator.storage || !navigator.storage.persist) return;
  navigator.storage.persisted().then((p) => (p ? p : navigator.storage.persist())).then((p) => {
    gwPersisted = !!p;
    window.grutalhaPersisted = gwPersisted;
    gwShowSaves();
  }).catch(() => {});
}
function gwShowSaves() {
  const el = gwEl('saves');
  if (!el) return;
  let t = gw('saves');
  if (gwPersisted !== undefined) t += ' ' + gw(gwPersisted ? 'persistent' : 'notPersistent');
  if (gwBuild || Module.grutalhaVersion) t += ' · ' + gw('version') + ' ' + (gwBuild || Module.grutalhaVersion);
  el.textContent = t;
  gwFit();  // the lines under the game may have grown
}

function gwUnderSave(path) { return typeof path === 'string' && (path === '/save' || path.startsWith('/save/')); }

// ---------------------------------------------------------------- one game per browser
// As the desktop's lock on the player folder: one tab of this origin holds the
// game (a Web Lock, or a BroadcastChannel where there is none). A second tab
// says so and offers to take over; the first then stops, says so, and never
// saves again, so saves of two tabs never cross.
let gwHeld = false;
function gwNotice(text, button, action) {
  const n = gwEl('notice');
  if (!n) return;
  gwEl('noticeText').textContent = text;
  const b = gwEl('noticeButton');
  b.textContent = button;
  b.onclick = () => { n.hidden = true; action(); };
  n.hidden = false;
  window.grutalhaNotice = text;
}
// The tab taken over tells the new one when its last save has reached
// IndexedDB, so that the new one reads what this one wrote.
const gwTabs = window.BroadcastChannel ? new BroadcastChannel('grutalha-tabs') : null;
function gwReleased() {
  if (gwSyncing || gwSyncAgain) { setTimeout(gwReleased, 20); return; }
  if (gwTabs) gwTabs.postMessage('released');
}
function gwTakenOver() {
  if (gwStopped) return;
  gwStopped = true;
  gwReleased();
  if (gwFirstFrame) {
    _web_blur();
    _web_stop();
  }
  if (gwAudio) gwAudio.suspend().catch(() => {});
  gwNotice(gw('takenOver'), gw('reloadHere'), () => location.reload());
}
function gwOwnGame(ready) {
  const start = () => { if (gwHeld) return; gwHeld = true; window.grutalhaHeld = true; ready(); };
  if (navigator.locks && navigator.locks.request) {
    const hold = (steal) => navigator.locks.request('grutalha-game', steal ? { steal: true } : { ifAvailable: true },
      (lock) => {
        if (!lock) {
          gwNotice(gw('otherTab'), gw('takeOver'), () => hold(true));
          // The other tab closed: this one plays without being asked.
          navigator.locks.request('grutalha-game', () => {
            if (gwHeld) return null;
            gwEl('notice').hidden = true;
            window.grutalhaNotice = undefined;
            start();
            return new Promise(() => {});
          }).catch(() => gwTakenOver());
          return null;
        }
        if (!steal || !gwTabs) start();
        else {  // the other tab's last save first (a second at most)
          const t = setTimeout(start, 1000);
          gwTabs.onmessage = (m) => { if (m.data === 'released') { clearTimeout(t); start(); } };
        }
        return new Promise(() => {});  // held while the page lives
      }).catch(() => gwTakenOver());
    hold(false);
    return;
  }
  if (!window.BroadcastChannel) { start(); return; }
  const ch = new BroadcastChannel('grutalha-game');
  let other = false;
  ch.onmessage = (m) => {
    if (m.data === 'who' && gwHeld && !gwStopped) ch.postMessage('here');
    else if (m.data === 'here' && !gwHeld) other = true;
    else if (m.data === 'take' && gwHeld) gwTakenOver();
  };
  ch.postMessage('who');
  setTimeout(() => {
    if (!other) start();
    else gwNotice(gw('otherTab'), gw('takeOver'), () => { ch.postMessage('take'); start(); });
  }, 300);
}

Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('grutalha-save');
  gwOwnGame(() => FS.syncfs(true, (err) => {
    if (err) console.warn('grutalha: the saved files could not be read', err);
    removeRunDependency('grutalha-save');
  }));
  for (const name of ['rename', 'unlink', 'rmdir']) {
    const orig = FS[name];
    FS[name] = function (a, b) {
      const r = orig.apply(this, arguments);
      if (gwUnderSave(a) || gwUnderSave(b)) {
        gwPending.add(name === 'rename' ? b : a);
        if (/\/options\.ini$/.test(name === 'rename' ? b : a)) gwReadKeys();
        gwSaveNow();
        if (gwFirstFrame) gwFillMineList();  // a mine saved in the editor can be downloaded at once
      }
      return r;
    };
  }
  // A link to a mine: #m=PAYLOAD, unpacked before the game starts.
  if (location.hash.startsWith('#m=')) {
    addRunDependency('grutalha-link');
    gwReadLink(location.hash.slice(3)).then((c) => {
      FS.mkdirTree('/tmp');
      FS.writeFile('/tmp/link.map', c.map);
      FS.writeFile('/tmp/link.txt', c.text);
      Module.grutalhaLinkKind = c.kind;
      gwLinkMine = c.map;
    }).catch((err) => {
      gwLinkSay(gw('badLink') + err.message);
      window.grutalhaProofResult = 'damaged';
    }).finally(() => removeRunDependency('grutalha-link'));
  }
  // A test page hands a solution tape: ?tape=URL&mine=N.
  if (grutalhaParams.has('tape')) {
    addRunDependency('grutalha-tape');
    fetch(grutalhaParams.get('tape')).then((r) => r.text()).then((t) => {
      FS.mkdirTree('/tmp');
      FS.writeFile('/tmp/tape.txt', t);
      Module.grutalhaTapeMine = parseInt(grutalhaParams.get('mine') || '1', 10);
      removeRunDependency('grutalha-tape');
    });
  }
});

// ---------------------------------------------------------------- mines to share
function gwCustomMines() {
  try {
    return FS.readdir('/save/minas').filter((n) => /^m\d{3}\.map$/.test(n)).sort();
  } catch (e) {
    return [];
  }
}

function gwFillMineList() {
  const sel = gwEl('mines');
  if (!sel) return;
  const keep = sel.value;
  sel.textContent = '';
  const names = gwCustomMines();
  if (!names.length) sel.add(new Option(gw('noMines'), ''));
  for (const n of names) sel.add(new Option(n, n));
  if (names.includes(keep)) sel.value = keep;
}

function gwDownloadMine(name) {
  if (!name) return;
  gwDownload(new Blob([FS.readFile('/save/minas/' + name)], { type: 'application/octet-stream' }), name);
}

// An upload goes through the game's own checks; a file it refuses is named with
// the check's reason ("empty.map: not a mine file (too short: ...)"). A mine
// file is at most 18 007 bytes (100 x 60 cells), so anything past the cap is
// refused before it is read. One that passes becomes the custom mine of its
// name when that is free, else of the first free number.
const GW_UPLOAD_CAP = 256 * 1024;
function gwUpload(files) {
  if (gwStopped || !gwFirstFrame) return;  // a tab taken over keeps nothing
  const said = [];
  const refuse = (f, why) => said.push(`${f.name}: ${gw('notMine')} (${why})`);
  const work = [...files].map((f) => (f.size > GW_UPLOAD_CAP
    ? Promise.resolve(refuse(f, gw('tooLarge').replace('{n}', GW_UPLOAD_CAP / 1024)))
    : f.arrayBuffer().then((buf) => {
    const bytes = new Uint8Array(buf);
    const p = _malloc(Math.max(1, bytes.length));
    HEAPU8.set(bytes, p);
    const why = UTF8ToString(_web_mine_check(p, bytes.length));
    _free(p);
    if (why) {
      refuse(f, why);
      return;
    }
    const have = new Set(gwCustomMines());
    let name = /^m\d{3}\.map$/i.test(f.name) ? f.name.toLowerCase() : '';
    if (!name || have.has(name)) {
      name = '';
      for (let i = 0; i < 1000 && !name; ++i) {
        const n = 'm' + String(i).padStart(3, '0') + '.map';
        if (!have.has(n)) name = n;
      }
    }
    if (!name) { said.push(f.name + ': ' + gw('noFreeNumber')); return; }
    FS.mkdirTree('/save/minas');
    FS.writeFile('/save/minas/' + name + '.tmp', bytes);
    FS.rename('/save/minas/' + name + '.tmp', '/save/minas/' + name);
    said.push(gw('added') + name);
  }).catch((e) => refuse(f, e && e.message ? e.message : String(e)))));
  Promise.all(work).then(() => {
    const m = gwEl('message');
    if (m) m.textContent = said.join('\n');
    gwFit();
    window.grutalhaUploadMessage = said.join('\n');
    gwFillMineList();
  });
}

// ---------------------------------------------------------------- touch controls
// The pad and the letters for names are page elements (buttons with their
// names, for assistive tools too). They show on a touch screen, hide when a
// key or a controller is used, and come back with the next touch.
function gwTouchOn() {
  if (document.body.classList.contains('touch')) return;
  document.body.classList.add('touch');
  gwFit();
}
function gwTouchOff() {
  if (!document.body.classList.contains('touch')) return;
  document.body.classList.remove('touch', 'showbar');
  gwFit();
}
let gwLettersMade = false;
function gwTouchFollows(status, naming) {
  const was = document.body.classList.contains('naming');
  if (naming && !gwLettersMade) gwMakeLetters();
  document.body.classList.toggle('naming', !!naming);
  if (was !== !!naming) gwFit();
}
function gwMakeLetters() {
  gwLettersMade = true;
  const box = gwEl('letters');
  if (!box) return;
  const letters = [...UTF8ToString(_web_letters())].filter((c) => c !== ',' && c.codePointAt(0) <= 255);
  for (const c of letters) {
    const b = document.createElement('button');
    b.textContent = c;
    b.dataset.text = c;
    box.appendChild(b);
  }
  for (const k of [['Space', 'space', '␣'], ['Backspace', 'erase', '⌫'], ['Enter', 'ok', 'OK']]) {
    const code = k[0], word = k[1], label = k[2];
    const b = document.createElement('button');
    b.textContent = label;
    b.dataset.code = code;
    b.dataset.label = word;
    if (code === 'Space') b.dataset.text = ' ';
    b.setAttribute('aria-label', gw(word) || label);
    b.className = 'wide';
    box.appendChild(b);
  }
}
// A pad button holds its key while the finger is on it; a letter is typed.
function gwWirePad(root) {
  root.addEventListener('pointerdown', (e) => {
    const b = e.target.closest('button');
    if (!b || !gwFirstFrame || gwStopped) return;
    e.preventDefault();
    gwStartSound();
    if (b.dataset.text) { _web_text(b.dataset.text.codePointAt(0)); return; }
    if (b.dataset.toggle) { document.body.classList.toggle('showbar'); gwFit(); return; }
    if (!b.dataset.code) return;
    b.classList.add('held');
    try { b.setPointerCapture(e.pointerId); } catch (err) { /* a synthetic event */ }
    gwKey(b.dataset.code, true, true);
  });
  const up = (e) => {
    const b = e.target.closest('button');
    if (!b || !b.dataset.code || !b.classList.contains('held')) return;
    b.classList.remove('held');
    gwKey(b.dataset.code, false, true);
    gwStartSound();
    if (gwAudio && gwAudio.state === 'suspended') gwAudio.resume().catch(() => {});
  };
  root.addEventListener('pointerup', up);
  root.addEventListener('pointercancel', up);
  root.addEventListener('contextmenu', (e) => e.preventDefault());
}

// ---------------------------------------------------------------- installable and offline
// The service worker keeps the site for the next visit (offline too); the
// build's id says which one runs.
let gwBuild = '';
if ('serviceWorker' in navigator && window.isSecureContext && !grutalhaParams.has('nosw')) {
  navigator.serviceWorker.addEventListener('message', (e) => {
    if (e.data && e.data.kept) window.grutalhaCachedBuild = e.data.kept;
  });
  // Each load asks whether the site has a new build (the one thing a second
  // visit fetches); the new one is kept for the next load.
  navigator.serviceWorker.register('sw.js').then((r) => r.update())
    .catch((e) => console.warn('grutalha: no offline copy', e));
}
fetch('version.txt').then((r) => (r.ok ? r.text() : '')).then((t) => {
  gwBuild = t.trim();
  window.grutalhaBuild = gwBuild;
  gwShowSaves();
}).catch(() => {});

// ---------------------------------------------------------------- the page's buttons
(function gwWire() {
  gwApplyWords();
  gwFit();
  gwSay(gw('loading'));
  const on = (id, ev, f) => { const el = gwEl(id); if (el) el.addEventListener(ev, f); };
  on('fullscreen', 'click', gwToggleFullscreen);
  on('shot', 'click', gwScreenshot);
  on('mines', 'focus', gwFillMineList);
  on('mines', 'mousedown', gwFillMineList);
  on('download', 'click', () => { gwFillMineList(); gwDownloadMine(gwEl('mines').value); });
  on('downloadAll', 'click', () => {
    gwCustomMines().forEach((n, i) => setTimeout(() => gwDownloadMine(n), 300 * i));
  });
  on('upload', 'click', () => gwEl('uploadFile').click());
  on('uploadFile', 'change', (e) => { gwUpload(e.target.files); e.target.value = ''; });
  for (const id of ['fullscreen', 'shot', 'download', 'downloadAll', 'upload', 'mines'])
    on(id, 'mouseup', () => Module.canvas.focus());
  for (const id of ['pad', 'letters']) if (gwEl(id)) gwWirePad(gwEl(id));
  if (window.matchMedia && window.matchMedia('(pointer: coarse)').matches) gwTouchOn();
  window.addEventListener('pointerdown', (e) => {
    if (e.pointerType === 'touch' && e.target !== Module.canvas) gwTouchOn();
  }, true);
})();

// ---------------------------------------------------------------- links to mines
// A link carries a mine: #m= and the base64url (no padding) of the zlib bytes of
// "GRL" 1, the .map's length (4 bytes, little-endian), the .map, what follows
// (0 nothing, 1 a tape, 2 a recorded run) and its text, then the CRC-32 of those
// zlib bytes (4 bytes, little-endian). grutalha-mines link and open, and the
// desktop game, read and write the same.
let gwLinkMine = null;  // the .map bytes of the link opened, for Keep
function gwLinkSay(text) {
  const el = gwEl('proof');
  if (el) el.textContent = text;
  window.grutalhaProofLine = text;
}
function gwB64Decode(s) {
  if (!/^[A-Za-z0-9_-]*$/.test(s) || s.length % 4 === 1) throw new Error('not a link\'s characters');
  const bin = atob(s.replace(/-/g, '+').replace(/_/g, '/') + '==='.slice((s.length + 3) % 4));
  const b = Uint8Array.from(bin, (ch) => ch.charCodeAt(0));
  if (gwB64Encode(b) !== s) throw new Error('not a link\'s characters');  // one spelling only
  return b;
}
function gwB64Encode(b) {
  let bin = '';
  for (let i = 0; i < b.length; i += 0x8000) bin += String.fromCharCode.apply(null, b.subarray(i, i + 0x8000));
  return btoa(bin).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}
async function gwStream(bytes, stream) {
  const out = await new Response(new Blob([bytes]).stream().pipeThrough(stream)).arrayBuffer();
  return new Uint8Array(out);
}
async function gwReadLink(payload) {
  const all = gwB64Decode(payload);
  if (all.length < 5) throw new Error('cut short');
  const z = all.subarray(0, all.length - 4);
  const crc = new DataView(all.buffer, all.byteOffset + all.length - 4, 4).getUint32(0, true);
  if ((CRC32.buf(z) >>> 0) !== crc) throw new Error('its check does not match');
  let raw;
  try { raw = await gwStream(z, new DecompressionStream('deflate')); } catch (e) { throw new Error('its mine does not unpack'); }
  if (raw.length < 9 || raw[0] !== 71 || raw[1] !== 82 || raw[2] !== 76) throw new Error('not a link of this game');
  if (raw[3] !== 1) throw new Error('a link of a newer version of the game');
  const n = new DataView(raw.buffer, raw.byteOffset + 4, 4).getUint32(0, true);
  if (8 + n + 1 > raw.length) throw new Error('its mine is cut short');
  const kind = raw[8 + n];
  if (kind > 2) throw new Error('unknown attachment');
  return { map: raw.slice(8, 8 + n), kind, text: raw.slice(9 + n) };
}
async function gwMakeLink(map, kind, text) {
  const t = new TextEncoder().encode(text || '');
  const raw = new Uint8Array(9 + map.length + (kind ? t.length : 0));
  raw.set([71, 82, 76, 1]);
  new DataView(raw.buffer).setUint32(4, map.length, true);
  raw.set(map, 8);
  raw[8 + map.length] = kind;
  if (kind) raw.set(t, 9 + map.length);
  const z = await gwStream(raw, new CompressionStream('deflate'));
  const all = new Uint8Array(z.length + 4);
  all.set(z);
  new DataView(all.buffer).setUint32(z.length, CRC32.buf(z) >>> 0, true);
  return location.origin + location.pathname + '#m=' + gwB64Encode(all);
}
// The game's proof line, beside the game; a link it could not open.
// window.grutalhaProofResult: 'proven', 'failed', 'none' (no run came), 'damaged'.
Module.grutalhaProof = function (line, result) {
  gwLinkSay(line);
  window.grutalhaProofResult = result;
  const k = gwEl('keep');
  if (k) k.hidden = false;
};
Module.grutalhaLinkFailed = function (why) { gwLinkSay(gw('badLink') + why); window.grutalhaProofResult = 'damaged'; };

// Keep: the opened mine becomes the first free custom mine, through the game's check.
function gwKeep() {
  if (!gwLinkMine) return;
  const p = _malloc(Math.max(1, gwLinkMine.length));
  HEAPU8.set(gwLinkMine, p);
  const ok = _web_mine_ok(p, gwLinkMine.length);
  _free(p);
  const have = new Set(gwCustomMines());
  let name = '';
  for (let i = 0; i < 1000 && !name; ++i) {
    const n = 'm' + String(i).padStart(3, '0') + '.map';
    if (!have.has(n)) name = n;
  }
  const m = gwEl('message');
  if (!ok || !name) { if (m) m.textContent = UTF8ToString(_web_game_text(50)); return; }
  FS.mkdirTree('/save/minas');
  FS.writeFile('/save/minas/' + name + '.tmp', gwLinkMine);
  FS.rename('/save/minas/' + name + '.tmp', '/save/minas/' + name);
  if (m) m.textContent = gw('kept') + name;
  window.grutalhaKept = name;
  gwEl('keep').hidden = true;
  gwFillMineList();
}

// Share: the chosen custom mine, with the player's best run of it when one is
// kept, as a link copied for pasting and shown as a QR code.
async function gwShare() {
  gwFillMineList();
  const name = gwEl('mines').value;
  const box = gwEl('sharebox');
  if (!name) { gwEl('message').textContent = gw('chooseMine'); return; }
  const map = FS.readFile('/save/minas/' + name);
  const p = _malloc(Math.max(1, map.length));
  HEAPU8.set(map, p);
  const run = UTF8ToString(_web_best_run(p, map.length));
  _free(p);
  const link = await gwMakeLink(map, run ? 2 : 0, run);
  window.grutalhaShared = link;
  gwEl('sharelink').value = link;
  const img = gwEl('shareqr');
  try {
    const q = qrcode(0, 'L');
    q.addData(link);
    q.make();
    img.src = q.createDataURL(3, 12);
    img.hidden = false;
    gwEl('sharenote').textContent = '';
  } catch (e) {
    img.hidden = true;
    gwEl('sharenote').textContent = gw('tooLongQr');
  }
  box.hidden = false;
  try { await navigator.clipboard.writeText(link); gwEl('sharenote').textContent += ' ' + gw('copied'); } catch (e) { /* no clipboard here: the link is in the box */ }
}
// Export: every player file as one file (grutalha --import takes it on the
// desktop). Import: such a file through the game's own checks, then the page
// starts again on what was taken.
function gwExport() {
  const p = _web_export();
  const bytes = HEAPU8.slice(p, p + _web_export_size());
  gwDownload(new Blob([bytes], { type: 'application/octet-stream' }), 'grutalha-player.grp');
}
function gwImport(files) {
  if (!files.length) return;
  files[0].arrayBuffer().then((buf) => {
    FS.mkdirTree('/tmp');
    FS.writeFile('/tmp/import.grp', new Uint8Array(buf));
    Module.grutalhaImportPending = true;
  });
}
Module.grutalhaImportDone = function (said) {
  window.grutalhaImported = said;
  gwEl('message').textContent = said.slice(4);
  if (!said.startsWith('ok: ')) return;
  const n = window.grutalhaSaved || 0;
  gwSaveNow();
  const again = () => ((window.grutalhaSaved || 0) > n ? location.reload() : setTimeout(again, 50));
  again();
};
(function gwWireLinks() {
  const on = (id, ev, f) => { const el = gwEl(id); if (el) el.addEventListener(ev, f); };
  on('keep', 'click', gwKeep);
  on('share', 'click', gwShare);
  on('shareclose', 'click', () => { gwEl('sharebox').hidden = true; Module.canvas.focus(); });
  on('export', 'click', gwExport);
  on('import', 'click', () => gwEl('importFile').click());
  on('importFile', 'change', (e) => { gwImport(e.target.files); e.target.value = ''; });
  for (const id of ['keep', 'share', 'export', 'import']) on(id, 'mouseup', () => Module.canvas.focus());
  if (location.hash.startsWith('#m=')) gwLinkSay(gw('runs'));
})();
