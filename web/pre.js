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

function gw(key) { return (GRUTALHA_WORDS[grutalhaLang] || GRUTALHA_WORDS.English)[key]; }
function gwEl(id) { return document.getElementById(id); }
function gwSay(text) { const s = gwEl('status'); if (s) s.textContent = text; }

function gwApplyWords() {
  document.documentElement.lang = GRUTALHA_CODES[grutalhaLang] || 'en';
  for (const el of document.querySelectorAll('[data-word]')) el.textContent = gw(el.dataset.word);
  if (Module.grutalhaSoundState === 'off') gwSay(gw('sound'));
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
  gwStartSoundfont();
};

Module.grutalhaLanguage = function (name) {
  window.grutalhaGameLanguage = name;  // the tests wait on it
  if (GRUTALHA_WORDS[name]) grutalhaLang = name;
  else grutalhaLang = Object.keys(GRUTALHA_WORDS).find((n) => n.toLowerCase() === name.toLowerCase()) || 'English';
  gwApplyWords();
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

// Sharp scaling: the page fills the room it has, pixels as squares.
function gwFit() {
  const bar = gwEl('bar');
  const aw = window.innerWidth, ah = window.innerHeight - (document.fullscreenElement ? 0 : (bar ? bar.offsetHeight : 0) + 8);
  let k = Math.min(aw / 800, ah / 600);
  if (k >= 1) k = Math.max(1, Math.floor(k * 4) / 4);  // steps that keep pixels even
  Module.canvas.style.width = Math.floor(800 * k) + 'px';
  Module.canvas.style.height = Math.floor(600 * k) + 'px';
}
window.addEventListener('resize', gwFit);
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
  Module.canvas.toBlob((b) => { if (b) gwDownload(b, name); }, 'image/png');
}

// ---------------------------------------------------------------- input
let gwCodeBuf = 0;
function gwKey(code, down) {
  if (!gwCodeBuf) gwCodeBuf = _malloc(64);
  stringToUTF8(code, gwCodeBuf, 64);
  _web_key(gwCodeBuf, down ? 1 : 0);
}

window.addEventListener('keydown', (e) => {
  gwStartSound();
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
  if (gwBit(e.button)) _web_button(gwBit(e.button), 1);
});
window.addEventListener('mouseup', (e) => { if (gwFirstFrame && gwBit(e.button)) _web_button(gwBit(e.button), 0); });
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
  if (any || gwPadSeen) _web_pad(bits, ax, ay, lt, rt);
  gwPadSeen = any;
}

// ---------------------------------------------------------------- sound
// FluidSynth (js-synthesizer) on an AudioWorklet. Browsers start sound only
// after a click or a key; the soundfont comes after the game has started. Until
// both, the game plays silently; the programs and controllers set meanwhile are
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
  if (!AC || !window.AudioWorkletNode) { Module.grutalhaSoundState = 'none'; gwSay(gw('noSound')); return; }
  Module.grutalhaSoundState = 'starting';
  if (gwFirstFrame) gwSay(gw('soundLoading'));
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
// A sync that meets a file renamed or removed while it ran is tried again.
let gwSyncing = false, gwSyncAgain = false, gwSyncTries = 0;
function gwSaveNow() {
  if (gwSyncing) { gwSyncAgain = true; return; }
  gwSyncing = true;
  FS.syncfs(false, (err) => {
    gwSyncing = false;
    if (err && ++gwSyncTries < 5) {
      setTimeout(gwSaveNow, 50 * gwSyncTries);
      return;
    }
    if (err) console.warn('grutalha: saving to the browser failed', err);
    gwSyncTries = 0;
    if (gwSyncAgain) { gwSyncAgain = false; gwSaveNow(); return; }
    // Everything asked for is written (the tests wait on this count).
    if (!err) window.grutalhaSaved = (window.grutalhaSaved || 0) + 1;
  });
}
window.addEventListener('pagehide', gwSaveNow);

function gwUnderSave(path) { return typeof path === 'string' && (path === '/save' || path.startsWith('/save/')); }

Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('grutalha-save');
  FS.syncfs(true, (err) => {
    if (err) console.warn('grutalha: the saved files could not be read', err);
    removeRunDependency('grutalha-save');
  });
  for (const name of ['rename', 'unlink', 'rmdir']) {
    const orig = FS[name];
    FS[name] = function (a, b) {
      const r = orig.apply(this, arguments);
      if (gwUnderSave(a) || gwUnderSave(b)) {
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

// An upload goes through the game's own checks; a mine it refuses gets the
// game's own message. One that passes becomes the custom mine of its name when
// that is free, else of the first free number.
function gwUpload(files) {
  const said = [];
  const work = [...files].map((f) => f.arrayBuffer().then((buf) => {
    const bytes = new Uint8Array(buf);
    const p = _malloc(Math.max(1, bytes.length));
    HEAPU8.set(bytes, p);
    const ok = _web_mine_ok(p, bytes.length);
    _free(p);
    if (!ok) {
      said.push(f.name + ': ' + UTF8ToString(_web_game_text(50)));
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
    if (!name) { said.push(f.name + ': ' + UTF8ToString(_web_game_text(50))); return; }
    FS.mkdirTree('/save/minas');
    FS.writeFile('/save/minas/' + name + '.tmp', bytes);
    FS.rename('/save/minas/' + name + '.tmp', '/save/minas/' + name);
    said.push(gw('added') + name);
  }));
  Promise.all(work).then(() => {
    const m = gwEl('message');
    if (m) m.textContent = said.join('\n');
    window.grutalhaUploadMessage = said.join('\n');
    gwFillMineList();
  });
}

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
