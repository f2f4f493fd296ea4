// The site in Debian's Chromium, driven by playwright-core: one browser session
// walks the steps a player takes, with a screenshot of each in
// build-web/test-shots/; then a phone-sized page with touch plays by the pad and
// types a top-10 name by tapping, two tabs share one game, and a second visit
// plays offline. Every step waits for a condition the page exposes (the frame
// number, the status, a file or a message), never for a fixed time. With --bench it also measures the goals: the time from
// navigation to the first menu frame, and the idle menu's CPU share beside the
// native window's (both measured as the CPU time of the process tree over 20 s).
//
// Usage: node test-web.mjs SITE_DIR NATIVE_BUILD [--bench]
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

const [siteArg, nativeArg, ...rest] = process.argv.slice(2);
const site = path.resolve(siteArg || '../build-web/site');
const native = path.resolve(nativeArg || '../build');
const bench = rest.includes('--bench');
const repo = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..');
const shots = path.join(path.dirname(site), 'test-shots');
fs.mkdirSync(shots, { recursive: true });

let passed = 0, failed = 0;
function check(ok, what, detail = '') {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
}

// ---------------------------------------------------------------- a static server
// The site, and the pack's tapes under /tapes/ (the test's own tape URL).
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.sf2': 'application/octet-stream', '.txt': 'text/plain; charset=utf-8',
  '.tape': 'text/plain', '.png': 'image/png', '.webmanifest': 'application/manifest+json' };
let newBuild = '';
const server = http.createServer((req, res) => {
  const url = decodeURIComponent(new URL(req.url, 'http://x').pathname);
  let file = url.startsWith('/tapes/') ? path.join(repo, 'data/mines', path.basename(url)) : path.join(site, url);
  if (!file.startsWith(site) && !file.startsWith(path.join(repo, 'data/mines'))) { res.writeHead(403).end(); return; }
  if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
  fs.readFile(file, (err, body) => {
    if (err) { res.writeHead(404).end(); return; }
    // A new build on the server (the offline step): another id in sw.js and version.txt.
    if (newBuild && (url === '/sw.js' || url === '/version.txt')) {
      const built = fs.readFileSync(path.join(site, 'version.txt'), 'utf8').trim();
      body = Buffer.from(body.toString('utf8').split(built).join(newBuild));
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
    res.end(body);
  });
});
await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
const base = `http://127.0.0.1:${server.address().port}/`;

// ---------------------------------------------------------------- the browser
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
});
const context = await browser.newContext({ viewport: { width: 1000, height: 720 }, acceptDownloads: true });
const log = [];
const watch = (p) => {
  p.on('console', (m) => log.push(m.text()));
  p.on('pageerror', (e) => log.push('page error: ' + e.message));
  return p;
};
let page = watch(await context.newPage());
const asked = [];  // every URL the walk's page asked for
page.on('request', (r) => asked.push(r.url()));

// Conditions the page exposes: the flip count, the status (the game's status
// number), the name entry.
const S = { MENU: 0, CHOICE: 1, PLAY: 2, DEMO: 3, TOP10: 11, LANGUAGE: 12, EDITOR: 13 };
const frames = async (n = 3, p = page) => {
  const f = await p.evaluate(() => window.grutalhaFrame || 0);
  await p.waitForFunction((f) => (window.grutalhaFrame || 0) >= f, f + n, { timeout: 30000 });
};
// A status, and two frames more: the frame that changed it still holds the key
// that did, and a key pressed in the next one would not be new to the game.
const status = async (s, p = page) => {
  await p.waitForFunction((s) => window.grutalhaStatus === s, s, { timeout: 30000 });
  await frames(2, p);
};

// The page's light pixels only (the menu's backdrop moves every frame; its
// texts and icons stand still).
const lightPixels = (x, y, w, h) => page.evaluate(([x, y, w, h]) => {
  const d = document.getElementById('screen').getContext('2d').getImageData(x, y, w, h).data;
  let s = '';
  for (let i = 0; i < d.length; i += 4) s += d[i] > 200 && d[i + 1] > 200 && d[i + 2] > 200 ? '1' : '0';
  return s;
}, [x, y, w, h]);
const canvasPixels = (x, y, w, h) => page.evaluate(([x, y, w, h]) =>
  Array.from(document.getElementById('screen').getContext('2d').getImageData(x, y, w, h).data).join(','), [x, y, w, h]);
const shot = (name) => page.locator('#screen').screenshot({ path: path.join(shots, name) });
// A key pressed and let go, then three pages shown, so that each tap is a frame
// of its own however slow the machine.
const tap = async (key, times = 1) => {
  for (let i = 0; i < times; ++i) {
    const n = await page.evaluate(() => window.grutalhaShown || 0);
    await page.keyboard.press(key);
    await page.waitForFunction((n) => (window.grutalhaShown || 0) >= n + 3, n, { timeout: 30000 });
  }
};
// The page takes the keys, and the menu is on screen with its highlight on the
// first entry. The menu starts the demo after 8 s without input, and a slow
// machine can spend that on screenshots and reloads: K (which the menu
// ignores) ends a demo and starts that wait again.
const wakeMenu = async () => {
  await page.locator('#screen').click({ position: { x: 5, y: 5 } });
  await tap('KeyK');
};
// How many pixels two lightPixels readings differ in.
const differ = (a, b) => [...a].filter((c, i) => c !== b[i]).length;
async function firstFrame(url, p = page) {
  await p.goto(url);
  await p.waitForFunction(() => window.grutalhaFirstFrameAt !== undefined, null, { timeout: 30000 });
  return p.evaluate(() => window.grutalhaFirstFrameAt);
}

let step = 'start';
let offlineMs;  // the offline second visit's first menu frame, for the bench
// --only leaving|keys|phone|tabs|offline|storage runs that part alone (while working on it).
const only = rest.includes('--only') ? rest[rest.indexOf('--only') + 1] : '';
try {
  if (only) {
    await { leaving, phone, tabs: twoTabs, offline, storage: fullStorage, keys: async () => { await leaving(); await remapped(); } }[only]();
    throw null;  // eslint-disable-line no-throw-literal
  }
  // 1. The site loads and the first menu frame is drawn.
  step = '1. The site loads and the first menu frame is drawn';
  const ms = await firstFrame(base + '?nosound');
  check(ms > 0, 'the first menu frame is drawn', `${Math.round(ms)} ms after navigation`);
  await frames(10);
  await shot('1-menu.png');

  // F12 saves the page as a PNG download, 800 x 600.
  const [download] = await Promise.all([page.waitForEvent('download', { timeout: 30000 }), page.keyboard.press('F12')]);
  const png = fs.readFileSync(await download.path());
  check(download.suggestedFilename().startsWith('grutalha_') && png.toString('latin1', 1, 4) === 'PNG' &&
    png.readUInt32BE(16) === 800 && png.readUInt32BE(20) === 600, 'F12 downloads the page as an 800 x 600 PNG',
    download.suggestedFilename());

  // 2. The arrows move the menu highlight (the entry's name under the icons
  step = '2. The arrows move the menu highlight (the entry\'s name under the icons';
  // changes and comes back), and Enter opens an entry.
  const nome = () => lightPixels(200, 372, 400, 24);
  await wakeMenu();
  const antes = await nome();
  await tap('ArrowDown');
  const depois = await nome();
  await tap('ArrowUp');
  const volta = await nome();
  // The name is blended over the moving backdrop, so a few edge pixels cross
  // the threshold or not from frame to frame; another name differs in hundreds.
  check(differ(antes, depois) > 100 && differ(antes, volta) < 30, 'the arrow keys move the menu highlight',
    `${differ(antes, depois)} pixels differ after Down, ${differ(antes, volta)} after Up`);
  await tap('ArrowDown', 4);  // Volume
  await tap('Enter');
  await status(S.CHOICE);
  await frames();
  const barra = () => canvasPixels(270, 325, 260, 80);
  const antesBarra = await barra();
  await tap('ArrowLeft', 12);
  await shot('2-volume.png');
  check(antesBarra !== (await barra()), 'Enter opens an entry (the volume screen) and the arrows change it');
  const volume = await page.evaluate(() => window.grutalhaVolumeNow);
  const salvos = await page.evaluate(() => window.grutalhaSaved || 0);
  step = '2. Escape leaves the volume screen and the settings are saved to IndexedDB';
  await tap('Escape');
  await page.waitForFunction((n) => (window.grutalhaSaved || 0) > n, salvos, { timeout: 30000 });

  // 3. A volume change survives a reload (the player's folder is in IndexedDB).
  step = '3. A volume change survives a reload (the player\'s folder is in IndexedDB)';
  await firstFrame(base + '?nosound');
  await frames();
  const depoisVolume = await page.evaluate(() => window.grutalhaVolumeNow);
  check(volume !== undefined && volume < 64 && depoisVolume === volume, 'a volume change survives a reload',
    `${volume} before, ${depoisVolume} after`);

  // 4. An uploaded .map appears among the custom mines; a damaged one gets the
  step = '4. An uploaded .map appears among the custom mines; a damaged one gets the';
  // game's own message.
  // A damaged upload names the file and the check's reason; a file far larger
  // than any mine is refused unread.
  const boa = fs.readFileSync(path.join(site, '..', 'site-data', 'minas', 'm001.map'));
  const uploads = [
    // name, bytes, what the message says of it
    ['m123.map', boa, /Added: m123\.map/],
    ['broken.map', boa.subarray(0, boa.length - 5), /broken\.map: not a mine file \(cell block cut short/],
    ['empty.map', Buffer.alloc(0), /empty\.map: not a mine file \(too short/],
    ['padded.map', Buffer.concat([boa, Buffer.alloc(64)]), /padded\.map: not a mine file \(64 stray bytes/],
    ['huge.map', Buffer.concat([boa, Buffer.alloc(10 << 20)]), /huge\.map: not a mine file \(larger than 256 KB\)/],
  ];
  await page.setInputFiles('#uploadFile', uploads.map(([name, buffer]) => ({ name, mimeType: 'application/octet-stream', buffer })));
  await page.waitForFunction(() => window.grutalhaUploadMessage !== undefined, null, { timeout: 30000 });
  const msg = await page.evaluate(() => window.grutalhaUploadMessage);
  const missed = uploads.filter(([, , said]) => !said.test(msg)).map(([name]) => name);
  check(!missed.length, 'an upload is checked as the game checks a file, a damaged one named with its reason',
    missed.length ? `${missed.join(', ')} not as expected in: ${msg}` : msg.replace(/\n/g, ' | '));
  const lista = await page.evaluate(() => Array.from(document.querySelectorAll('#mines option')).map((o) => o.value));
  // In the game: the custom mines' grid (menu entry 6) lists the new mine.
  await wakeMenu();
  await tap('ArrowDown', 6);
  await tap('Enter');
  await status(S.CHOICE);
  await frames();
  await shot('3-custom-mines.png');
  const gameList = await page.evaluate(() => FS.readdir('/save/minas'));
  check(lista.includes('m123.map') && gameList.includes('m123.map') && !gameList.some((n) => /broken|empty|padded|huge/.test(n)),
    'the uploaded mine is among the custom mines', lista.join(' '));
  await tap('Escape');
  await status(S.MENU);

  // 5. The editor on custom mine 0, for its screenshot.
  step = '5. The editor on custom mine 0, for its screenshot';
  await tap('ArrowDown', 1);
  await tap('Enter');
  await status(S.CHOICE);
  await tap('Enter');
  await status(S.EDITOR);
  await frames(10);
  await shot('4-editor.png');

  // 6. A tape fed through the page completes mine 1 with the native run's score.
  step = '6. A tape fed through the page completes mine 1 with the native run\'s score';
  const tape = fs.readdirSync(path.join(repo, 'data/mines')).find((n) => /^001-.*\.tape$/.test(n));
  const nativeLine = execFileSync(path.join(native, 'grutalha-sim'),
    ['--data', path.join(native, 'run'), '--play-mine', '1', '--tape', path.join(repo, 'data/mines', tape)],
    { encoding: 'utf8' }).trim();
  await page.goto(`${base}?nosound&tape=/tapes/${tape}&mine=1`);
  await page.waitForFunction(() => window.grutalhaStarted === 1 && window.grutalhaStatus === 2, null, { timeout: 30000 });
  await frames(20);
  await shot('5-play.png');
  await page.waitForFunction(() => window.grutalhaTapeResult !== undefined, null, { timeout: 60000 });
  const webLine = await page.evaluate(() => window.grutalhaTapeResult);
  const semQuadros = (s) => s.replace(/ frames=\d+/, '');
  check(/completed=1 deaths=0/.test(webLine) && semQuadros(webLine) === semQuadros(nativeLine),
    'a tape through the page completes mine 1 as the native run does', `${webLine} | native ${nativeLine}`);

  // 7. Sound: the first click starts the synthesiser on its AudioWorklet, the
  step = '7. Sound: the first click starts the synthesiser on its AudioWorklet, the';
  // soundfont arrives, and the game's MIDI messages reach it (checked below,
  // after the language step has moved the menu and played its sounds).
  asked.length = 0;
  await page.goto(base);
  await page.waitForFunction(() => window.grutalhaFirstFrameAt !== undefined, null, { timeout: 30000 });
  await frames(10);
  const fontEarly = asked.filter((u) => /\.sf2$/.test(u));
  check(!fontEarly.length, 'the soundfont waits for the first click', fontEarly.join(' ') || 'nothing asked before it');
  await wakeMenu();

  // 8. The page's words follow the game's language: Language, the Portuguese pack.
  step = '8. The page\'s words follow the game\'s language: Language, the Portuguese pack';
  await tap('ArrowDown', 5);
  await tap('Enter');
  await status(S.LANGUAGE);
  // The packs in name order: Deutsch, English (the one in use), Español,
  // Français, Italiano, Português.
  await tap('ArrowDown', 4);
  await tap('Enter');
  await status(S.MENU);
  await page.waitForFunction(() => document.documentElement.lang === 'pt', null, { timeout: 30000 }).catch(() => {});
  const palavras = await page.evaluate(() => [document.documentElement.lang, document.getElementById('fullscreen').textContent]);
  check(palavras[0] === 'pt' && palavras[1] === 'Tela cheia', "the page's words follow the game's language", palavras.join(' '));

  let som = 'no answer';
  try {
    await page.waitForFunction(() => Module.grutalhaSoundState === 'ready' || Module.grutalhaSoundState === 'none', null, { timeout: 30000 });
    await tap('ArrowDown', 2);
    await page.waitForFunction(() => (window.grutalhaMidiPlayed || 0) > 0, null, { timeout: 30000 });
    som = await page.evaluate(() => `${Module.grutalhaSoundState}, ${window.grutalhaMidiPlayed || 0} messages played`);
  } catch (e) { /* reported below */ }
  check(/^ready, [1-9]/.test(som), 'sound starts on the first click and plays the game\'s MIDI', som);

  // 9. Links to mines: a link whose tape completes its mine is proven beside the
  // game and Keep adds the mine; one whose tape does not complete it says so; a
  // damaged one is refused and nothing is written; Share makes the link and its QR code.
  step = '9. Links to mines: proof, Keep, a failing run, a damaged link, Share';
  const linkOf = (tapeName) => execFileSync(path.join(native, 'grutalha-mines'), ['link',
    path.join(repo, 'data/mines/001-first-steps.mine'), '--tape', path.join(repo, 'data/mines', tapeName), '--site', base],
  { encoding: 'utf8' }).trim();
  const openLink = async (link, n) => {
    await page.goto(`${base}?nosound&link=${n}${link.slice(link.indexOf('#'))}`);
    await page.waitForFunction(() => window.grutalhaProofResult !== undefined, null, { timeout: 30000 });
    return page.evaluate(() => window.grutalhaProofResult + ': ' + window.grutalhaProofLine);
  };
  const good = linkOf(tape);
  const proven = await openLink(good, 1);
  // (The page speaks the language the step before chose.)
  check(/^proven: (Proven: the author's run completes this mine|Provado: a partida do autor completa esta mina) \(2\.7 s\)$/.test(proven),
    'a link with a good run is proven beside the game', proven);
  await page.waitForFunction(() => window.grutalhaShown > 5, null, { timeout: 30000 });
  await page.screenshot({ path: path.join(shots, '6-link-proven.png') });
  const before = await page.evaluate(() => FS.readdir('/save/minas').filter((n) => /^m\d{3}\.map$/.test(n)).length);
  await page.click('#keep');
  await page.waitForFunction(() => window.grutalhaKept !== undefined, null, { timeout: 10000 });
  const kept = await page.evaluate(() => [window.grutalhaKept, FS.readdir('/save/minas').filter((n) => /^m\d{3}\.map$/.test(n)).length]);
  check(/^m\d{3}\.map$/.test(kept[0]) && kept[1] === before + 1, 'Keep adds the link\'s mine to the player\'s mines', kept.join(' '));
  // Share the kept mine: a link of this page, shown as a QR code.
  await page.selectOption('#mines', kept[0]);
  await page.click('#share');
  await page.waitForFunction(() => window.grutalhaShared !== undefined, null, { timeout: 10000 });
  const shared = await page.evaluate(() => [window.grutalhaShared, !document.getElementById('shareqr').hidden,
    document.getElementById('shareqr').naturalWidth]);
  check(shared[0].startsWith(base + '#m=') && shared[1] && shared[2] > 50, 'Share makes a link and its QR code', shared.join(' '));
  await page.locator('#sharebox').screenshot({ path: path.join(shots, '7-share.png') });
  // The shared link opens the same mine bytes.
  const sharedMap = await page.evaluate((k) => Array.from(FS.readFile('/save/minas/' + k)).join(','), kept[0]);
  await page.goto(`${base}?nosound&link=4${shared[0].slice(shared[0].indexOf('#'))}`);
  await page.waitForFunction(() => window.grutalhaProofResult !== undefined, null, { timeout: 30000 });
  const reopened = await page.evaluate(() => { try { return Array.from(FS.readFile('/tmp/link.map')).join(','); } catch (e) { return 'none'; } });
  check(reopened === sharedMap, 'the shared link carries the mine byte for byte');
  const failing = await openLink(linkOf('002-ladders.tape'), 2);
  check(/^failed: (This link's run does not complete the mine|A partida deste link não completa a mina)$/.test(failing),
    'a link whose run fails says so', failing);
  const i = good.length - 6;
  const damaged = good.slice(0, i) + (good[i] === 'A' ? 'B' : 'A') + good.slice(i + 1);
  const refused = await openLink(damaged, 3);
  const wrote = await page.evaluate(() => FS.analyzePath('/tmp/link.map').exists);
  check(/^damaged: /.test(refused) && !wrote, 'a damaged link is refused and nothing is written', refused);

  // 10. Export, then Import in a fresh profile: the settings, the top-10, the records and the mines come back.
  step = '10. Export, then Import in a fresh profile';
  // A damaged link is refused before the saved files are read: wait for the
  // game itself, which starts once they are.
  await page.waitForFunction(() => window.grutalhaFirstFrameAt !== undefined, null, { timeout: 30000 });
  const files = () => page.evaluate(() => {
    const out = {};
    const read = (p) => { try { out[p] = Array.from(FS.readFile('/save/' + p)).join(','); } catch (e) { /* not there */ } };
    ['config.grt', 'top10.grt', 'records.txt'].forEach(read);
    FS.readdir('/save/minas').filter((n) => /^m\d{3}\.map$/.test(n)).forEach((n) => read('minas/' + n));
    return out;
  });
  // A top-10 as the game writes it (no game has ended in this profile).
  await page.evaluate(() => FS.writeFile('/save/top10.grt',
    Array.from({ length: 10 }, (_, i) => (i ? 'Grutalha' : 'Ana Mineira') + ', ' + (1000 - 90 * i) + '\r\n').join('')));
  const mine = await files();
  const [dl] = await Promise.all([page.waitForEvent('download'), page.click('#export')]);
  const exported = path.join(shots, 'grutalha-player.grp');
  await dl.saveAs(exported);
  const fresh = await browser.newContext({ viewport: { width: 1000, height: 720 } });
  const p2 = await fresh.newPage();
  await p2.goto(base + '?nosound');
  await p2.waitForFunction(() => window.grutalhaFirstFrameAt !== undefined, null, { timeout: 30000 });
  const reload = p2.waitForEvent('load');
  await p2.setInputFiles('#importFile', exported);
  await reload;
  await p2.waitForFunction(() => window.grutalhaFirstFrameAt !== undefined, null, { timeout: 30000 });
  const theirs = await p2.evaluate(() => {
    const out = {};
    const read = (p) => { try { out[p] = Array.from(FS.readFile('/save/' + p)).join(','); } catch (e) { /* not there */ } };
    ['config.grt', 'top10.grt', 'records.txt'].forEach(read);
    FS.readdir('/save/minas').filter((n) => /^m\d{3}\.map$/.test(n)).forEach((n) => read('minas/' + n));
    return out;
  });
  await fresh.close();
  const same = Object.keys(mine).filter((k) => mine[k] === theirs[k]);
  check(same.length === Object.keys(mine).length && ['config.grt', 'top10.grt'].every((k) => k in mine),
    'Export then Import in a fresh profile brings back the settings, top-10 and mines',
    same.join(' ') + ' | differ: ' + Object.keys(mine).filter((k) => mine[k] !== theirs[k])
      .map((k) => `${k} ${String.fromCharCode(...(mine[k] || '').split(',').map(Number)).slice(0, 80)} / ${String.fromCharCode(...(theirs[k] || '').split(',').map(Number)).slice(0, 80)}`).join('; '));

  step = '11. Leaving is not ending: Escape and the Quit entry stay in the main menu';
  await leaving();
  step = '11b. The [keys] remapping';
  await remapped();
  step = '12. A phone-sized page with touch';
  await phone();
  step = '13. Two tabs share one game';
  await twoTabs();
  step = '14. A second visit plays offline';
  await offline();
  step = '15. A first visit in Portuguese, storage that refuses every write, a click in the demo';
  await fullStorage();

  // 16. A new player whose browser prefers German starts in the German pack.
  step = '16. A new player whose browser prefers German starts in the German pack';
  const alemao = await browser.newContext({ viewport: { width: 1000, height: 720 }, locale: 'de-DE' });
  const de = await alemao.newPage();
  await de.goto(base + '?nosound');
  await de.waitForFunction(() => window.grutalhaGameLanguage !== undefined, null, { timeout: 30000 });
  const deutsch = await de.evaluate(() => [window.grutalhaGameLanguage, navigator.languages.join(','),
    document.documentElement.lang, document.getElementById('fullscreen').textContent]);
  check(deutsch[0] === 'Deutsch' && deutsch[2] === 'de' && deutsch[3] === 'Vollbild',
    'a browser that prefers German starts the game and the page in German', deutsch.join(' '));
  await de.locator('#screen').screenshot({ path: path.join(shots, 'first-start-german.png') });
  await alemao.close();

  if (bench) await measure();
} catch (e) {
  if (e === null) { /* --only */ } else {
  const st = await page.evaluate(() => `status ${window.grutalhaStatus}, frame ${window.grutalhaFrame}`).catch(() => '');
  await shot('failure.png').catch(() => {});
  check(false, 'the walk through the page', `${e.message.split('\n')[0]} (at: ${step}; ${st})`);
  console.log(log.slice(-20).join('\n'));
  }
} finally {
  await browser.close();
  server.close();
}

// ---------------------------------------------------------------- leaving, touch, tabs, offline
// The walk's page in the main menu: Escape there, and the Quit entry, go back
// to the menu instead of ending the program; so does Q then Yes in play.
async function leaving() {
  await firstFrame(base + '?nosound');
  await wakeMenu();
  await tap('Escape');
  await frames(5);
  await tap('ArrowLeft');  // the Quit entry, last of the nine
  await tap('Enter');
  await frames(5);
  await tap('ArrowRight');  // back to New game
  await tap('Enter');
  await status(S.PLAY);
  await page.waitForFunction(() => window.grutalhaStarted === 1, null, { timeout: 30000 });
  await page.keyboard.press('KeyQ');
  await frames(3);
  await page.keyboard.press('Enter');
  await status(S.MENU);
  await frames(5);
  const r = await page.evaluate(() => [window.grutalhaExitCode, window.grutalhaStatus, document.getElementById('status').textContent]);
  check(r[0] === undefined && r[1] === S.MENU, 'Escape, the Quit entry and Q then Yes go back to the main menu',
    `exit code ${r[0]}, status ${r[1]}`);
}

// The player's [keys] lines move the browser's keys as the desktop's: with
// "right = D" in options.ini, D moves the menu highlight and Right no longer does.
async function remapped() {
  await page.evaluate(() => {
    FS.writeFile('/save/options.ini.tmp', '[keys]\nright = D\n');
    FS.rename('/save/options.ini.tmp', '/save/options.ini');
  });
  const nome = () => lightPixels(200, 372, 400, 24);
  await wakeMenu();
  const a = await nome();
  await tap('ArrowRight');
  const b = await nome();
  await tap('KeyD');
  const c = await nome();
  await page.evaluate(() => FS.unlink('/save/options.ini'));
  await tap('ArrowRight');
  const d = await nome();
  check(differ(a, b) < 30 && differ(b, c) > 100 && differ(c, d) > 100, 'options.ini\'s [keys] remap the browser\'s keys',
    `${differ(a, b)} pixels after Right, ${differ(b, c)} after D, ${differ(c, d)} after Right with the line gone`);
}

// A phone in portrait and landscape: the pad beside the game, nothing off
// screen; mine 1 played a few cells by the pad, the game left by the pad, and
// the top-10 name typed on the page's letters.
async function phone() {
  const phoneCtx = await browser.newContext({ viewport: { width: 412, height: 839 }, deviceScaleFactor: 2,
    isMobile: true, hasTouch: true });
  const p = watch(await phoneCtx.newPage());
  const cdp = await phoneCtx.newCDPSession(p);
  const touch = async (type, x, y) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
  const centre = async (sel) => {
    const b = await p.locator(sel).boundingBox();
    return [b.x + b.width / 2, b.y + b.height / 2];
  };
  // A tap, then three frames (the front keeps a key tapped between two frames
  // down for one).
  const tapAt = async (x, y) => {
    const f = await p.evaluate(() => window.grutalhaFrame || 0);
    await touch('touchStart', x, y);
    await touch('touchEnd');
    await p.waitForFunction((f) => (window.grutalhaFrame || 0) >= f + 3, f, { timeout: 30000 });
  };
  const tapButton = async (sel) => tapAt(...(await centre(sel)));
  // A page point (800 x 600) where it lies on the screen.
  const onCanvas = async (x, y) => {
    const b = await p.locator('#screen').boundingBox();
    return [b.x + x * b.width / 800, b.y + y * b.height / 600];
  };
  const fits = () => p.evaluate(() => {
    const c = document.getElementById('screen').getBoundingClientRect();
    const pads = ['padL', 'padR'].map((id) => document.getElementById(id).getBoundingClientRect());
    const over = pads.some((r) => r.left < c.right && r.right > c.left && r.top < c.bottom && r.bottom > c.top);
    const se = document.scrollingElement;
    return { touch: document.body.classList.contains('touch'), w: Math.round(c.width), h: Math.round(c.height),
      inside: c.left >= 0 && c.top >= 0 && c.right <= innerWidth + 0.5 && c.bottom <= innerHeight + 0.5,
      scroll: se.scrollWidth > innerWidth || se.scrollHeight > innerHeight, over,
      padsInside: pads.every((r) => r.left >= 0 && r.top >= 0 && r.right <= innerWidth + 0.5 && r.bottom <= innerHeight + 0.5) };
  });
  try {
    await firstFrame(base + '?nosound', p);
    await frames(5, p);
    const portrait = await fits();
    await p.screenshot({ path: path.join(shots, '6-phone-portrait.png') });
    await p.setViewportSize({ width: 839, height: 412 });
    await p.waitForFunction(() => document.body.classList.contains('landscape'), null, { timeout: 30000 });
    await frames(5, p);
    const landscape = await fits();
    await p.screenshot({ path: path.join(shots, '7-phone-landscape.png') });
    const good = (f) => f.touch && f.inside && !f.scroll && !f.over && f.padsInside;
    check(good(portrait) && good(landscape) && portrait.w <= 412 && landscape.h <= 412,
      'on a phone the game fits the screen in both orientations, the pad beside it, no scrolling',
      `portrait ${JSON.stringify(portrait)}, landscape ${JSON.stringify(landscape)}`);

    // A key hides the pad and gives the game the room; the next touch brings
    // the pad back (and is no click).
    await p.keyboard.press('KeyK');
    await p.waitForFunction(() => !document.body.classList.contains('touch'), null, { timeout: 30000 });
    const padShown = () => p.evaluate(() => getComputedStyle(document.getElementById('pad')).display !== 'none');
    const hidden = !(await padShown());
    await tapAt(...(await onCanvas(400, 550)));
    await p.waitForFunction(() => document.body.classList.contains('touch'), null, { timeout: 30000 });
    const back = await fits();
    check(hidden && (await padShown()) && back.h === landscape.h &&
      (await p.evaluate(() => window.grutalhaStatus)) === S.MENU,
      'a key hides the pad, the next touch brings it back (and is no click)', `hidden ${hidden}, back ${JSON.stringify(back)}`);

    // New game by a tap on its icon; the pad's Right held walks the miner along
    // the top floor of mine 1 to its first treasure.
    await tapAt(...(await onCanvas(80, 331)));
    await status(S.PLAY, p);
    await p.waitForFunction(() => window.grutalhaStarted === 1, null, { timeout: 30000 });
    const x0 = await p.evaluate(() => window.grutalhaMinerX);
    const [rx, ry] = await centre('#padL .r');
    await touch('touchStart', rx, ry);
    await p.waitForFunction(() => (window.grutalhaScore || 0) > 0, null, { timeout: 60000 });
    await touch('touchEnd');
    await frames(3, p);
    const walked = await p.evaluate(([x0]) => [window.grutalhaMinerX - x0, window.grutalhaScore], [x0]);
    check(walked[0] >= 2 && walked[1] > 0, 'the pad plays mine 1: the miner walks and takes a treasure',
      `${walked[0]} cells, score ${walked[1]}`);

    // Leaving by the pad's Quit, and OK for Yes.
    await tapButton('#padR [data-code="KeyQ"]');
    await tapButton('#padL .c');
    await p.waitForFunction(() => window.grutalhaNaming === 1, null, { timeout: 30000 });
    await p.waitForFunction(() => getComputedStyle(document.getElementById('letters')).display !== 'none', null, { timeout: 30000 });
    for (const c of 'Tó') await tapButton(`#letters button[data-text="${c}"]`);
    await frames(5, p);
    await p.screenshot({ path: path.join(shots, '8-phone-name-entry.png') });
    await tapButton('#letters button[data-code="Enter"]');
    await status(S.TOP10, p);
    await p.waitForFunction(() => { try { return FS.readFile('/save/top10.grt', { encoding: 'binary' }).length > 0; } catch { return false; } }, null, { timeout: 30000 });
    const table = await p.evaluate(() => Array.from(FS.readFile('/save/top10.grt')).map((b) => String.fromCharCode(b)).join(''));
    check(table.startsWith('T\xF3,'), 'leaving the game by touch offers the top-10 entry, the name typed by tapping',
      JSON.stringify(table.split('\r\n')[0]));

    // The editor by touch: its icon, custom mine 0 in the grid, then a tap on a
    // cell places the chosen piece there.
    await tapAt(...(await onCanvas(400, 500)));  // the table's "press a key"
    await status(S.MENU, p);
    await tapAt(...(await onCanvas(640, 331)));
    await status(S.CHOICE, p);
    await tapAt(...(await onCanvas(105, 365)));
    await status(S.EDITOR, p);
    await frames(3, p);
    const cell = () => p.evaluate(() => Array.from(document.getElementById('screen').getContext('2d')
      .getImageData(194, 194, 28, 28).data).join(','));
    const before = await cell();
    await tapAt(...(await onCanvas(208, 208)));
    await frames(3, p);
    check(before !== (await cell()), 'in the editor a tap places the chosen piece');
  } finally {
    await phoneCtx.close();
  }
}

// Two tabs of one browser: the second says the game is open in the first and
// offers to take over; taking over stops the first, which says so and saves no
// more.
async function twoTabs() {
  const ctx = await browser.newContext({ viewport: { width: 900, height: 700 } });
  try {
    const a = watch(await ctx.newPage());
    await firstFrame(base + '?nosound', a);
    // The first tab's upload is saved; the tab that takes over finds it.
    const boa = fs.readFileSync(path.join(site, '..', 'site-data', 'minas', 'm001.map'));
    const saved = await a.evaluate(() => window.grutalhaSaved || 0);
    await a.setInputFiles('#uploadFile', [{ name: 'm321.map', mimeType: 'application/octet-stream', buffer: boa }]);
    await a.waitForFunction((n) => (window.grutalhaSaved || 0) > n, saved, { timeout: 30000 });
    const b = watch(await ctx.newPage());
    await b.goto(base + '?nosound');
    await b.waitForFunction(() => window.grutalhaNotice !== undefined, null, { timeout: 30000 });
    const said = await b.evaluate(() => [window.grutalhaNotice, window.grutalhaFirstFrameAt]);
    await b.screenshot({ path: path.join(shots, '9-other-tab.png') });
    await b.click('#noticeButton');
    await b.waitForFunction(() => window.grutalhaFirstFrameAt !== undefined, null, { timeout: 30000 });
    await a.waitForFunction(() => window.grutalhaNotice !== undefined && /another tab/.test(window.grutalhaNotice), null, { timeout: 30000 });
    await a.screenshot({ path: path.join(shots, '10-taken-over.png') });
    const aFrame = await a.evaluate(() => window.grutalhaFrame);
    await frames(20, b);
    const stood = await a.evaluate((f) => window.grutalhaFrame - f, aFrame);
    const found = await b.evaluate(() => FS.readdir('/save/minas').includes('m321.map'));
    // A third tab waits while the second plays, and starts by itself once the
    // second is closed.
    const c = watch(await ctx.newPage());
    await c.goto(base + '?nosound');
    await c.waitForFunction(() => window.grutalhaNotice !== undefined, null, { timeout: 30000 });
    await b.close();
    await c.waitForFunction(() => window.grutalhaFirstFrameAt !== undefined && window.grutalhaNotice === undefined, null,
      { timeout: 30000 });
    check(true, 'a tab waiting on another starts once the other is closed');
    check(said[0] === 'Grutalha is already open in another tab' && said[1] === undefined && stood <= 1 && found,
      'a second tab says the game is open in another one and takes it over; the first stops, its saves kept',
      `"${said[0]}"; the first tab drew ${stood} frames after; its upload ${found ? 'found' : 'lost'}`);
  } finally {
    await ctx.close();
  }
}

// The first visit leaves the site with the service worker; the second plays
// with the network off and says which build it runs.
async function offline() {
  const ctx = await browser.newContext({ viewport: { width: 900, height: 700 } });
  try {
    const p = watch(await ctx.newPage());
    await firstFrame(base + '?nosound', p);
    const build = fs.readFileSync(path.join(site, 'version.txt'), 'utf8').trim();
    await p.waitForFunction((b) => window.grutalhaCachedBuild === b, build, { timeout: 30000 });
    // A second visit online: what comes from the network and not the worker
    // (the worker's own check for a new build is the browser's, not the page's).
    const network = [];
    const seen = (r) => { if (!r.fromServiceWorker()) network.push(new URL(r.url()).pathname); };
    p.on('response', seen);
    await firstFrame(base + '?nosound', p);
    await frames(5, p);
    p.off('response', seen);
    await ctx.setOffline(true);
    const ms = await firstFrame(base + '?nosound', p);
    await frames(5, p);
    const ver = await p.evaluate(() => [window.grutalhaBuild, document.getElementById('saves').textContent]);
    check(ver[0] === build && ver[1].includes(build), 'a second visit plays offline and shows its build',
      `first menu frame ${Math.round(ms)} ms after navigation, build ${ver[0]}; ` +
      `online second visit fetched ${network.length ? network.join(' ') : 'nothing'} from the network`);
    offlineMs = ms;

    // A new build on the server replaces the kept one: the next load installs
    // it beside the old, the old copy goes, and the load after runs it.
    await ctx.setOffline(false);
    newBuild = build + '-next';
    await firstFrame(base + '?nosound', p);
    await p.waitForFunction((b) => window.grutalhaCachedBuild === b, newBuild, { timeout: 30000 });
    await firstFrame(base + '?nosound', p);
    await p.waitForFunction(() => window.grutalhaBuild !== undefined, null, { timeout: 30000 });
    const next = await p.evaluate(() => window.grutalhaBuild);
    newBuild = '';
    check(next === build + '-next', 'a new build replaces the kept one at the next load', `now ${next}`);
  } finally {
    await ctx.close();
  }
}

// A browser whose languages put Portuguese first and whose storage is full: the
// first visit is in Portuguese, and a save that cannot reach IndexedDB is shown
// on the game's screen with its file instead of a console line. The idle menu's
// demo then ends with a click, as with a key.
async function fullStorage() {
  const ctx = await browser.newContext({ viewport: { width: 1000, height: 720 }, locale: 'pt-BR' });
  await ctx.addInitScript(() => {
    const full = () => { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
    IDBObjectStore.prototype.put = full;
  });
  try {
    const p = watch(await ctx.newPage());
    await firstFrame(base + '?nosound', p);
    await p.waitForFunction(() => document.documentElement.lang === 'pt', null, { timeout: 30000 });
    const config = await p.evaluate(() => Array.from(FS.readFile('/save/config.grt')).map((b) => String.fromCharCode(b)).join(''));
    check(/Portugu\xEAs/.test(config), 'a first visit follows navigator.languages (pt-BR: Português)', JSON.stringify(config));

    const failed = await p.evaluate(() => window.grutalhaSaveFailed || 0);
    await p.locator('#screen').click({ position: { x: 5, y: 5 } });
    for (const k of ['ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter']) await tapOn(p, k);
    await status(S.CHOICE, p);
    await tapOn(p, 'ArrowLeft');
    await tapOn(p, 'Escape');
    await p.waitForFunction((n) => (window.grutalhaSaveFailed || 0) > n, failed, { timeout: 30000 });
    await frames(5, p);
    await p.screenshot({ path: path.join(shots, '11-save-failed.png') });
    const said = await p.evaluate(() => document.getElementById('status').textContent);
    check(/config\.grt/.test(said) && /quota/i.test(said), 'a save the browser refuses is shown with its file and reason', said);

    await status(S.DEMO, p);  // after the menu's idle seconds
    await p.locator('#screen').click({ position: { x: 400, y: 500 } });
    await status(S.MENU, p);
    check(true, 'a click ends the demo');
  } finally {
    await ctx.close();
  }
}
async function tapOn(p, key) {
  const n = await p.evaluate(() => window.grutalhaShown || 0);
  await p.keyboard.press(key);
  await p.waitForFunction((n) => (window.grutalhaShown || 0) >= n + 3, n, { timeout: 30000 });
}

// ---------------------------------------------------------------- the goals
async function measure() {
  await page.goto('about:blank');  // the walk's game stops
  // First menu frame after navigation, the best of five fresh loads.
  const times = [];
  for (let i = 0; i < 5; ++i) {
    const p = await context.newPage();
    await p.goto(base + '?nosound');
    await p.waitForFunction(() => window.grutalhaFirstFrameAt !== undefined, null, { timeout: 30000 });
    times.push(await p.evaluate(() => window.grutalhaFirstFrameAt));
    await p.close();
  }
  times.sort((a, b) => a - b);
  console.log(`bench: first menu frame ${Math.round(times[0])} ms best, ${Math.round(times[2])} ms median (goal <= 1500)`);

  // The same on a phone-sized page with touch (a fresh profile each time: a
  // first visit), and the second visit of the walk's offline step.
  const phoneTimes = [];
  for (let i = 0; i < 5; ++i) {
    const ctx = await browser.newContext({ viewport: { width: 412, height: 839 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    const p = await ctx.newPage();
    await p.goto(base + '?nosound');
    await p.waitForFunction(() => window.grutalhaFirstFrameAt !== undefined, null, { timeout: 30000 });
    phoneTimes.push(await p.evaluate(() => window.grutalhaFirstFrameAt));
    await ctx.close();
  }
  phoneTimes.sort((a, b) => a - b);
  console.log(`bench: phone-sized first visit, first menu frame ${Math.round(phoneTimes[0])} ms best, ` +
    `${Math.round(phoneTimes[2])} ms median (goal <= 1500); offline second visit ${Math.round(offlineMs)} ms (goal <= 1000)`);

  // The proof of a link carrying the longest pack tape (mine 50's), the best of three.
  const tape50 = fs.readdirSync(path.join(repo, 'data/mines')).find((n) => /^050-.*\.tape$/.test(n));
  const link50 = execFileSync(path.join(native, 'grutalha-mines'), ['link', path.join(repo, 'data/mines', tape50.replace('.tape', '.mine')),
    '--tape', path.join(repo, 'data/mines', tape50), '--site', base], { encoding: 'utf8' }).trim();
  const proofs = [];
  for (let i = 0; i < 3; ++i) {
    const p = await context.newPage();
    await p.goto(`${base}?nosound&proof=${i}${link50.slice(link50.indexOf('#'))}`);
    await p.waitForFunction(() => window.grutalhaProofMs !== undefined, null, { timeout: 60000 });
    proofs.push(await p.evaluate(() => window.grutalhaProofMs));
    await p.close();
  }
  console.log(`bench: proof of mine 50's tape in the page ${Math.round(Math.min(...proofs))} ms best (goal <= 2000); ` +
    `its link ${link50.length} characters (goal <= 4000)`);

  // The idle menu: CPU seconds of the process tree over 6 s (the menu starts
  // its demo after 8 s without input), starting 1 s after the first frame.
  const SECONDS = 6;
  const p = await context.newPage();
  await p.goto(base + '?nosound');
  await p.waitForFunction(() => (window.grutalhaFrame || 0) >= 30, null, { timeout: 30000 });
  const web = await cpuShare(chromiumPid(), SECONDS, 'Chromium with the game');
  await p.close();

  // Chromium's own floor here: a bare 800 x 600 canvas given one new row by
  // putImageData as often as the game shows a page, nothing else on the page.
  const bare = await context.newPage();
  await bare.setContent(`<body style="margin:0;background:#000"><canvas id="c" width="800" height="600"
    style="width:960px;height:720px;image-rendering:pixelated"></canvas><script>
    const ctx = document.getElementById('c').getContext('2d', { alpha: false, desynchronized: true });
    const img = ctx.createImageData(800, 600), px = new Uint32Array(img.data.buffer);
    let n = 0;
    (function frame() { px.fill(0xff000000 | (n++ * 2 & 255), 0, 800); ctx.putImageData(img, 0, 0); setTimeout(frame, 17); })();
    </script></body>`);
  await bare.waitForFunction(() => n >= 60, null, { timeout: 30000 });
  const floor = await cpuShare(chromiumPid(), SECONDS, 'Chromium with the bare canvas');
  const bareRate = await bare.evaluate(() => n / (performance.now() / 1000));
  await bare.close();

  const user = fs.mkdtempSync(path.join(os.tmpdir(), 'grutalha-bench-'));
  const x = spawn('xvfb-run', ['-a', '-s', '-screen 0 1280x800x24', path.join(native, 'grutalha'), '--window',
    '--data', path.join(native, 'run'), '--user-dir', user], { stdio: 'ignore', detached: true });
  await new Promise((ok) => setTimeout(ok, 3000));
  const desk = await cpuShare(x.pid, SECONDS, 'the native window and its Xvfb');
  process.kill(-x.pid, 'SIGTERM');
  fs.rmSync(user, { recursive: true, force: true });
  const ratio = desk > 0 ? web / desk : Infinity;
  console.log(`bench: idle menu CPU ${(100 * web).toFixed(1)}% in Chromium (all its processes), ` +
    `${(100 * desk).toFixed(1)}% in the native window (with its Xvfb), ratio ${ratio.toFixed(2)} (goal <= 2)`);
  console.log(`bench: Chromium's floor, a bare canvas given a new row ${Math.round(bareRate)} times a second: ` +
    `${(100 * floor).toFixed(1)}%, ${(desk > 0 ? floor / desk : Infinity).toFixed(2)} x the native window`);
}

// The browser this test started: a child of this process.
function chromiumPid() {
  for (const d of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const st = fs.readFileSync(`/proc/${d}/stat`, 'utf8');
      const ppid = +st.slice(st.lastIndexOf(')') + 2).split(' ')[1];
      if (ppid === process.pid && /chrom/.test(fs.readFileSync(`/proc/${d}/cmdline`, 'utf8'))) return +d;
    } catch { /* gone */ }
  }
  return process.pid;
}

// The CPU of a process and all its descendants: their own time and that of the
// children they have waited for, so that a process that ends (a renderer or a
// utility process Chromium lets go) still counts, through its parent, instead of
// dropping out of the sum.
function treeTicks(root) {
  const parent = new Map(), ticks = new Map();
  for (const d of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const st = fs.readFileSync(`/proc/${d}/stat`, 'utf8');
      const f = st.slice(st.lastIndexOf(')') + 2).split(' ');
      parent.set(+d, +f[1]);
      ticks.set(+d, +f[11] + +f[12] + +f[13] + +f[14]);  // utime stime cutime cstime
    } catch { /* gone */ }
  }
  let total = 0;
  const pids = new Set();
  for (const [pid, t] of ticks) {
    for (let q = pid; q > 1; q = parent.get(q)) if (q === root) { total += t; pids.add(pid); break; }
  }
  return { total, pids };
}
// The share of a core the process tree took over `seconds`; says how many of
// its processes started or ended meanwhile.
async function cpuShare(root, seconds, what = '') {
  const hz = 100;
  const a = treeTicks(root);
  await new Promise((ok) => setTimeout(ok, seconds * 1000));
  const b = treeTicks(root);
  const ended = [...a.pids].filter((p) => !b.pids.has(p)).length;
  const started = [...b.pids].filter((p) => !a.pids.has(p)).length;
  if (what) console.log(`bench: ${what}: ${a.pids.size} processes, ${started} started and ${ended} ended in the ${seconds} s`);
  return (b.total - a.total) / hz / seconds;
}

console.log(`web: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
