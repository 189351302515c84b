// web_host.js: the page's side of the web host, run before the program (emscripten's pre-js): the
// canvas and its scale, the input queue fed by pointer and keyboard events, the clocks, the files
// kept in the browser's storage, and the page's controls for downloading and loading saved games.
var MorvaineWeb = (function () {
  'use strict';

  const params = new URLSearchParams(location.search);
  // The program's files are asked for under the build's name that the page gives its script, so
  // that the service worker keeps the files of one build together.
  const buildQuery = document.currentScript ? new URL(document.currentScript.src).search : '';
  Module.locateFile = (path, prefix) => prefix + path + buildQuery;
  const canvas = document.getElementById('screen');
  const area = document.getElementById('screen-area');
  const context = canvas.getContext('2d', { alpha: false });
  const start = performance.now();

  // host::EventKind's values.
  const MOUSE_MOVE = 1, BUTTON_DOWN = 2, BUTTON_UP = 3, KEY_DOWN = 4, KEY_UP = 5, TEXT = 6, EDIT_TEXT = 12;
  const MOD_SHIFT = 1, MOD_CTRL = 2, MOD_ALT = 4;
  const MK_LBUTTON = 1;

  // -------- the screen: the canvas in the program's pixels, each `scale` device pixels wide. The
  // program's main window fills the canvas, maximised.
  let scale = 1;
  const forcedScale = /^[1-4]$/.test(params.get('scale') || '') ? Number(params.get('scale')) : 0;

  function measure() {
    const ratio = window.devicePixelRatio || 1;
    const cssWidth = area.clientWidth, cssHeight = area.clientHeight;
    const fit = MorvaineLayout.choose(cssWidth * ratio, cssHeight * ratio, ratio, forcedScale);
    scale = fit.scale;
    if (canvas.width !== fit.width || canvas.height !== fit.height) {
      canvas.width = fit.width;
      canvas.height = fit.height;
    }
    canvas.style.width = (fit.width * scale / ratio) + 'px';
    canvas.style.height = (fit.height * scale / ratio) + 'px';
    // A phone held upright is told that its side gives larger cards.
    document.body.classList.toggle('portrait', cssHeight > cssWidth && cssWidth < 820);
  }
  measure();
  window.addEventListener('resize', () => { measure(); wakeUp(); });

  // An ImageData over the program's desktop buffer, made again when memory grows or the buffer moves.
  let image = null;
  // Pixels copied to the canvas, waits begun, and the milliseconds the program ran between waits.
  const counts = { shownPixels: 0, waits: 0, busyMs: 0 };
  let runningSince = performance.now();
  function pause() { counts.busyMs += performance.now() - runningSince; }
  function resume() { runningSince = performance.now(); }
  // Rows above `hidden` lie above the canvas.
  function show(pixels, width, height, hidden, x, y, w, h) {
    counts.shownPixels += w * h;
    if (!image || image.data.buffer !== HEAPU8.buffer || image.data.byteOffset !== pixels ||
        image.width !== width || image.height !== height) {
      image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
    }
    context.putImageData(image, 0, -hidden, x, y, w, h);
  }

  // -------- Windows-1252, the program's code page.
  const decoder = new TextDecoder('windows-1252');
  const toCodePage = new Map();
  for (let b = 1; b < 256; ++b) toCodePage.set(decoder.decode(new Uint8Array([b])).codePointAt(0), b);
  function fromProgram(pointer) {
    let end = pointer;
    while (HEAPU8[end]) ++end;
    return decoder.decode(HEAPU8.subarray(pointer, end));
  }
  // A malloc'd, zero-ended Windows-1252 copy of `text` for the program, which frees it; characters
  // the code page lacks become '?'.
  function toProgram(text) {
    const bytes = [];
    for (const ch of text) bytes.push(toCodePage.get(ch.codePointAt(0)) || 0x3F);
    const pointer = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, pointer);
    HEAPU8[pointer + bytes.length] = 0;
    return pointer;
  }

  function drawTitleMask(title, width, height, mask) {
    const pad = document.createElement('canvas');
    pad.width = width;
    pad.height = height;
    const c = pad.getContext('2d');
    c.fillStyle = '#000';
    c.fillRect(0, 0, width, height);
    c.fillStyle = '#fff';
    c.font = 'bold 12px sans-serif';
    c.textAlign = 'center';
    c.textBaseline = 'middle';
    c.fillText(fromProgram(title), width / 2, height / 2 + 1);
    const data = c.getImageData(0, 0, width, height).data;
    for (let i = 0; i < width * height; ++i) HEAPU8[mask + i] = data[i * 4];
  }

  // -------- input: a queue the program takes from, and a wait that it can sleep in.
  const queue = [];
  let wake = null;
  let idle = false;  // the program waits for input, with none queued
  function wakeUp() {
    idle = false;
    if (wake) { const w = wake; wake = null; w(); }
  }
  function tickMs() { return Math.floor(performance.now() - start) >>> 0; }
  function push(kind, fields) {
    queue.push(Object.assign({ kind, x: 0, y: 0, buttons: 0, vk: 0, modifiers: 0, ch: 0, time: tickMs(), repeat: false, text: null }, fields));
    wakeUp();
  }
  // The last word is the text of an EDIT_TEXT event, malloc'd for the program, which frees it.
  function takeEvent(out) {
    const e = queue.shift();
    if (!e) return 0;
    if (e.kind === EDIT_TEXT) --editsQueued;
    const f = out >> 2;
    HEAP32[f] = e.kind; HEAP32[f + 1] = e.x; HEAP32[f + 2] = e.y; HEAP32[f + 3] = e.buttons;
    HEAP32[f + 4] = e.vk; HEAP32[f + 5] = e.modifiers; HEAP32[f + 6] = e.ch; HEAP32[f + 7] = e.time;
    HEAP32[f + 8] = e.repeat ? 1 : 0;
    HEAP32[f + 9] = e.text === null ? 0 : toProgram(e.text);
    return 1;
  }
  function waitForInput(timeoutMs) {
    ++counts.waits;
    if (queue.length) return Promise.resolve(1);
    idle = timeoutMs < 0;
    pause();
    return new Promise(resolve => {
      let timer = 0;
      wake = () => { clearTimeout(timer); resume(); resolve(1); };
      if (timeoutMs >= 0) timer = setTimeout(() => { wake = null; resume(); resolve(0); }, timeoutMs);
    });
  }
  function sleepUntilTick(tick) {
    const remaining = (tick - tickMs()) | 0;
    if (remaining <= 0) return Promise.resolve();
    pause();
    return new Promise(resolve => setTimeout(() => { resume(); resolve(); }, remaining));
  }

  function modifiersOf(e) {
    return (e.shiftKey ? MOD_SHIFT : 0) | (e.ctrlKey ? MOD_CTRL : 0) | (e.altKey ? MOD_ALT : 0);
  }

  // Pointer events (mouse, pen and touch alike) in desktop pixels; only the primary button is the
  // program's. The canvas keeps the pointer while the button is down, so a drag ends where it ends.
  function spot(e) {
    const r = canvas.getBoundingClientRect();
    return {
      x: Math.floor((e.clientX - r.left) * canvas.width / r.width),
      y: Math.floor((e.clientY - r.top) * canvas.height / r.height),
    };
  }
  canvas.addEventListener('pointerdown', e => {
    touching = e.pointerType === 'touch';
    // A tap is the moment a touch screen's keyboard may be raised, for an edit field that has
    // the focus; anything else takes the keys back to the canvas.
    if (touching && entry) typing.focus({ preventScroll: true }); else canvas.focus();
    if (e.button !== 0) return;
    canvas.setPointerCapture(e.pointerId);
    push(BUTTON_DOWN, Object.assign(spot(e), { buttons: MK_LBUTTON, modifiers: modifiersOf(e) }));
    e.preventDefault();
  });
  canvas.addEventListener('pointermove', e => {
    push(MOUSE_MOVE, Object.assign(spot(e), { buttons: (e.buttons & 1) ? MK_LBUTTON : 0, modifiers: modifiersOf(e) }));
  });
  canvas.addEventListener('pointerup', e => {
    if (e.button !== 0) return;
    push(BUTTON_UP, Object.assign(spot(e), { modifiers: modifiersOf(e) }));
  });
  // A touch that the browser takes over (a system gesture) ends the drag where it was.
  canvas.addEventListener('pointercancel', e => push(BUTTON_UP, Object.assign(spot(e), { modifiers: modifiersOf(e) })));
  canvas.addEventListener('contextmenu', e => e.preventDefault());

  // Keys as Windows virtual-key codes.
  const NAMED_KEYS = {
    Backspace: 8, Tab: 9, Enter: 13, Shift: 16, Control: 17, Alt: 18, CapsLock: 20, Escape: 27,
    ' ': 32, PageUp: 33, PageDown: 34, End: 35, Home: 36, ArrowLeft: 37, ArrowUp: 38,
    ArrowRight: 39, ArrowDown: 40, Insert: 45, Delete: 46,
  };
  const VK_NUMPAD0 = 96, VK_F1 = 112;
  function virtualKey(e) {
    const key = e.key;
    if (/^[a-zA-Z]$/.test(key)) return key.toUpperCase().charCodeAt(0);
    if (/^Numpad[0-9]$/.test(e.code) && /^[0-9]$/.test(key)) return VK_NUMPAD0 + Number(key);
    if (/^[0-9]$/.test(key)) return key.charCodeAt(0);
    if (/^F([1-9]|1[0-2])$/.test(key)) return VK_F1 + Number(key.slice(1)) - 1;
    if (key in NAMED_KEYS) return NAMED_KEYS[key];
    // Letters and digits keep their place where the layout types something else there.
    let m = /^Key([A-Z])$/.exec(e.code);
    if (m && !/^[\x20-\x7e]$/.test(key)) return m[1].charCodeAt(0);
    m = /^Digit([0-9])$/.exec(e.code);
    if (m) return m[1].charCodeAt(0);
    return 0;
  }
  // Whether the stand-in types the key's character itself from the key down: letters, digits
  // without Shift and the space bar, all without Ctrl; anything else reaches it as text.
  function keyTypes(vk, modifiers, typed) {
    if (modifiers & MOD_CTRL) return false;
    if (vk >= 65 && vk <= 90) return typed.toUpperCase().charCodeAt(0) === vk;
    if (vk >= 48 && vk <= 57) return !(modifiers & MOD_SHIFT) && typed.charCodeAt(0) === vk;
    if (vk === 32) return typed === ' ';
    return false;
  }
  const givenAsText = new Set();
  function playing() {
    // Keys belong to the page's own controls while one of them has the focus.
    const a = document.activeElement;
    return !a || a === document.body || a === canvas;
  }
  // Keys the browser keeps: reloading, full screen, its developer tools, and anything with the
  // system's own modifier key. The program has no use for them.
  function browserKey(e) {
    return e.metaKey || ['F5', 'F11', 'F12'].includes(e.key) || (e.ctrlKey && /^[rR]$/.test(e.key));
  }
  window.addEventListener('keydown', e => {
    if (!playing() || browserKey(e)) return;
    const modifiers = modifiersOf(e);
    const vk = virtualKey(e);
    const typed = [...e.key].length === 1 ? e.key : '';
    e.preventDefault();
    if (typed && !keyTypes(vk, modifiers, typed) && !(modifiers & MOD_CTRL)) {
      givenAsText.add(e.code);
      const ch = toCodePage.get(typed.codePointAt(0));
      if (ch) push(TEXT, { ch });
      return;
    }
    givenAsText.delete(e.code);
    if (vk) push(KEY_DOWN, { vk, modifiers, repeat: e.repeat });
  });
  window.addEventListener('keyup', e => {
    if (!playing() || browserKey(e)) return;
    e.preventDefault();
    if (givenAsText.delete(e.code)) return;
    const vk = virtualKey(e);
    if (vk) push(KEY_UP, { vk, modifiers: modifiersOf(e) });
  });

  // -------- the program's edit fields on a touch screen: a real text field, unseen over the one it
  // stands for, takes the typing of the screen's keyboard, and the program's field is kept equal
  // to it (and it to the program's, which may refuse what passes its limit).
  const typing = document.getElementById('typing');
  let touching = false;   // the last press was a touch
  let entry = null;       // the program's focused edit field, null for none
  let editsQueued = 0;    // EDIT_TEXT events the program has not taken yet
  function textEntryChanged(active, text, start, end, left, top, right, bottom) {
    if (!active) {
      entry = null;
      if (document.activeElement === typing) canvas.focus({ preventScroll: true });
      return;
    }
    entry = { text: fromProgram(text), start, end };
    const r = canvas.getBoundingClientRect(), a = area.getBoundingClientRect();
    const unit = r.width / canvas.width;
    Object.assign(typing.style, {
      left: (r.left - a.left + left * unit) + 'px', top: (r.top - a.top + top * unit) + 'px',
      width: Math.max(1, (right - left) * unit) + 'px', height: Math.max(1, (bottom - top) * unit) + 'px',
    });
    // What the player types meanwhile is not undone by the program's answer to an earlier change.
    if (editsQueued === 0 && typing.value !== entry.text) typing.value = entry.text;
    if (editsQueued === 0) typing.setSelectionRange(start, end);
    if (touching && document.activeElement !== typing) typing.focus({ preventScroll: true });
  }
  typing.addEventListener('input', () => {
    ++editsQueued;
    push(EDIT_TEXT, { text: typing.value, x: typing.selectionStart, y: typing.selectionEnd });
  });
  // Return, Escape and Tab are the dialog's: they reach the program as keys.
  typing.addEventListener('keydown', e => {
    const vk = { Enter: 13, Escape: 27, Tab: 9 }[e.key];
    if (!vk) return;
    e.preventDefault();
    e.stopPropagation();
    push(KEY_DOWN, { vk, modifiers: modifiersOf(e) });
    push(KEY_UP, { vk, modifiers: modifiersOf(e) });
  });
  typing.addEventListener('keyup', e => e.stopPropagation());

  // -------- what a screen reader says: the program's announcements, in a live region. The same
  // text twice in a row (the focus on a place it already stood on) is said again.
  const spoken = document.getElementById('spoken');
  function announce(text) {
    if (!spoken) return;
    const said = fromProgram(text);
    spoken.textContent = spoken.textContent === said ? said + '\u00a0' : said;
  }

  // -------- the clocks. ?clock=SECONDS sets the calendar at start, which then runs on.
  const clockSetting = params.get('clock');
  const calendarBase = /^[0-9]+$/.test(clockSetting || '') && Number(clockSetting) <= 0xFFFFFFFF
    ? Number(clockSetting) : null;
  let lastCalendar = null;
  function calendarSeconds() {
    const seconds = calendarBase !== null ? calendarBase + Math.floor(tickMs() / 1000) : Math.floor(Date.now() / 1000);
    lastCalendar = seconds >>> 0;
    return lastCalendar;
  }

  // -------- files: a folder in IndexedDB. Writes are noticed, and stored before the program
  // shows anything more or waits.
  let home = null;
  let changed = false;
  let stored = Promise.resolve();
  function watchWrites() {
    // Every file of the program is in the folder (it has no other), so any write counts.
    const close = FS.close, rename = FS.rename, unlink = FS.unlink;
    FS.close = function (stream) {
      if (stream && (stream.flags & 3) !== 0) changed = true;  // opened for writing
      return close.apply(this, arguments);
    };
    FS.rename = function () { changed = true; return rename.apply(this, arguments); };
    FS.unlink = function () { changed = true; return unlink.apply(this, arguments); };
  }
  // A store that fails or does not end within STORE_WAIT_MS is reported, and the program goes on:
  // the files are still in the page, and the next store tries again.
  const STORE_WAIT_MS = 3000;
  function sync(populate) {
    return new Promise(resolve => {
      const timer = setTimeout(() => resolve('late'), STORE_WAIT_MS);
      try {
        FS.syncfs(populate, error => { clearTimeout(timer); resolve(error ? 'failed' : 'stored'); });
      } catch (e) {
        clearTimeout(timer);
        resolve('failed');
      }
    });
  }
  async function openStorage(folder) {
    home = fromProgram(folder);
    FS.mkdir(home);
    let ok = true;
    try {
      FS.mount(IDBFS, {}, home);
      ok = (await sync(true)) === 'stored';
    } catch (e) {
      ok = false;
    }
    watchWrites();
    refreshFiles();
    if (!ok) setStatus('The browser keeps no files for this page: saved games last only until it is closed.');
    return ok ? 1 : 0;
  }
  // Each store starts when the one before has ended or been given up.
  function storeFiles() {
    changed = false;
    stored = stored.then(() => sync(false)).then(outcome => {
      storedSinceStart = true;
      if (outcome === 'failed') setStatus('The browser did not store the files: they last only until the page is closed.');
      if (outcome === 'late') setStatus('The browser is slow to store the files: they are kept in the page meanwhile.');
      refreshFiles();
    });
    return stored;
  }

  // The saved games in the folder, for the page's download list: its files, the settings folder
  // not among them.
  function savedGames() {
    if (!home) return [];
    return FS.readdir(home).filter(name => name !== '.' && name !== '..' && FS.isFile(FS.stat(home + '/' + name).mode)).sort();
  }
  function savedGame(name) { return FS.readFile(home + '/' + name); }
  function download(name) {
    const blob = new Blob([savedGame(name)], { type: 'application/octet-stream' });
    const url = URL.createObjectURL(blob);
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    a.click();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
  }
  const fileList = document.getElementById('saved-files');
  function refreshFiles() {
    showExtras();
    if (!fileList) return;
    while (fileList.options.length > 1) fileList.remove(1);
    for (const name of savedGames()) fileList.add(new Option(name, name));
  }
  if (fileList) {
    fileList.addEventListener('change', () => {
      const name = fileList.value;
      fileList.value = '';
      if (name) download(name);
      canvas.focus();
    });
  }

  // The largest file the program reads as a saved game: a header and 400 records of 126 bytes.
  const SAVED_GAME_MAX = 50526;
  // The name a chosen file is kept under: letters, digits, '.', '_' and '-', never starting with a
  // dot (the settings folder and the page's own names are dot names), never that of another
  // file or a folder; one with the same bytes is kept under its name again.
  function nameForChosen(fileName, bytes) {
    let name = fileName.replace(/[^A-Za-z0-9._-]/g, '_').replace(/^\.+/, '').slice(0, 64) || 'saved-game';
    const taken = n => { try { return FS.stat(home + '/' + n); } catch (e) { return null; } };
    const same = n => { const st = taken(n); return st && FS.isFile(st.mode) && equalBytes(FS.readFile(home + '/' + n), bytes); };
    if (!taken(name) || same(name)) return name;
    const dot = name.lastIndexOf('.');
    const stem = dot > 0 ? name.slice(0, dot) : name, ext = dot > 0 ? name.slice(dot) : '';
    for (let i = 2; ; ++i) {
      const candidate = stem + '-' + i + ext;
      if (!taken(candidate) || same(candidate)) return candidate;
    }
  }
  function equalBytes(a, b) {
    return a.length === b.length && a.every((v, i) => v === b[i]);
  }
  // A file chosen on the page is put in the folder, for Game/Load to open.
  const upload = document.getElementById('load-file');
  const uploadButton = document.getElementById('load-button');
  if (uploadButton && upload) uploadButton.addEventListener('click', () => upload.click());
  if (upload) {
    upload.addEventListener('change', async () => {
      const file = upload.files[0];
      upload.value = '';
      canvas.focus();
      if (!file || !home) return;
      if (file.size > SAVED_GAME_MAX) {
        setStatus('"' + file.name + '" is not a saved game: it is larger than one can be (' + SAVED_GAME_MAX + ' bytes).');
        return;
      }
      const bytes = new Uint8Array(await file.arrayBuffer());
      const name = nameForChosen(file.name, bytes);
      FS.writeFile(home + '/' + name, bytes);
      await storeFiles();
      setStatus('"' + name + '" is in the game\'s folder: choose Game, Load and type its name.');
    });
  }

  // The program's windows as it last told them, by id, oldest first; `shownAt` is the tick at
  // which a window was first shown.
  const windows = new Map();
  function windowChanged(id, x, y, width, height, visible, owner, title) {
    const before = windows.get(id);
    const w = { id, x, y, width, height, visible: !!visible, owner, title: fromProgram(title),
      shownAt: before ? before.shownAt : null };
    if (w.visible && w.shownAt === null) w.shownAt = tickMs();
    windows.set(id, w);
  }

  const status = document.getElementById('status');
  function setStatus(text) { if (status) status.textContent = text; }

  // -------- extras mode: the header's check box, or ?extras=1 (0) in the address, starts the
  // program with --extras (--classic). The program keeps the choice in its settings file, and the
  // box shows what it keeps, read again whenever the program's files are stored; the address then
  // leaves the choice to the program, so that a reload keeps what the player chose since.
  const extrasParam = params.get('extras');
  const extrasArgument = extrasParam === '1' ? '--extras' : extrasParam === '0' ? '--classic' : '';
  if (extrasParam !== null) {
    const address = new URL(location.href);
    address.searchParams.delete('extras');
    history.replaceState(history.state, '', address);
  }
  const extrasBox = document.getElementById('extras');
  function keptExtras() {
    let settings = '';
    try { settings = FS.readFile(home + '/.config/morvaine/tavrine.ini', { encoding: 'utf8' }); } catch (e) { return false; }
    const section = /^\[Extras\][ \t]*\r?$([\s\S]*?)(?=^\[|(?![\s\S]))/im.exec(settings);
    return !!section && /^Mode[ \t]*=[ \t]*1[ \t]*\r?$/im.test(section[1]);
  }
  // Until the program has stored its files, a choice in the address is the one it is taking.
  let storedSinceStart = false;
  function showExtras() {
    if (!extrasBox || !home) return;
    extrasBox.checked = extrasParam !== null && !storedSinceStart ? extrasParam === '1' : keptExtras();
  }
  if (extrasBox) {
    // The box turns over what the program keeps, whatever it showed a moment before.
    extrasBox.addEventListener('change', () => {
      const address = new URL(location.href);
      const on = home ? !keptExtras() : extrasBox.checked;
      extrasBox.checked = on;
      address.searchParams.set('extras', on ? '1' : '0');
      location.assign(address);
    });
  }

  // -------- offline and installable: the service worker (sw.js) keeps the files of this build in a
  // cache named after it. The program's code is fetched once: instantiated as it arrives and kept
  // in that cache, so that the worker, registered once it is there, need not fetch it again.
  const build = new URLSearchParams(buildQuery).get('v');
  function registerServiceWorker() {
    if ('serviceWorker' in navigator && window.isSecureContext) navigator.serviceWorker.register('sw.js').catch(() => {});
  }
  Module.instantiateWasm = (imports, receiveInstance) => {
    const url = Module.locateFile('morvaine.wasm', '');
    fetch(url, { credentials: 'same-origin' }).then(async response => {
      if (!response.ok) throw new Error(url + ': ' + response.status);
      // The copy is taken before the code is read.
      const copy = response.clone();
      const kept = build && window.caches
        ? caches.open('morvaine-' + build).then(cache => cache.put(url, copy)).catch(() => {})
        : Promise.resolve();
      const made = WebAssembly.instantiateStreaming
        ? await WebAssembly.instantiateStreaming(response, imports)
        : await WebAssembly.instantiate(await response.arrayBuffer(), imports);
      receiveInstance(made.instance, made.module);
      await kept;
      registerServiceWorker();
    }).catch(error => setStatus('The game could not be loaded (' + error.message + '): reload the page to try again.'));
    return {};
  };

  return {
    screenWidth: () => canvas.width,
    screenHeight: () => canvas.height,
    show,
    drawTitleMask,
    takeEvent,
    waitForInput,
    sleepUntilTick,
    tickMs,
    calendarSeconds,
    setCursor: wait => { canvas.style.cursor = wait ? 'wait' : 'default'; },
    // The clipboard of the page; what the program copies is also offered to the system's.
    clipboard: '',
    clipboardText() { return toProgram(this.clipboard); },
    setClipboardText(text) {
      this.clipboard = fromProgram(text);
      if (navigator.clipboard) navigator.clipboard.writeText(this.clipboard).catch(() => {});
    },
    filesChanged: () => (changed ? 1 : 0),
    storeFiles,
    openStorage,
    commandLine: () => toProgram([extrasArgument, params.get('args') || ''].filter(Boolean).join(' ')),
    programEnded(code) {
      setStatus('The game has ended' + (code ? ' (code ' + code + ')' : '') + '. Reload the page to play again.');
    },
    windowChanged,
    windowGone: id => { windows.delete(id); },
    textEntryChanged,
    announce,
    // For tests and the curious: the windows, whether the program waits for input, what it last
    // read of the calendar, and its files.
    windows: () => [...windows.values()],
    counts: () => Object.assign({}, counts),
    idle: () => idle && queue.length === 0,
    lastCalendarSeconds: () => lastCalendar,
    savedGames,
    savedGame,
    scale: () => scale,
    spoken: () => (spoken ? spoken.textContent : ''),
    started: start,
  };
})();
