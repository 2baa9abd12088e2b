// The page's side of the web host: it loads the program behind a loading bar, and is all that the program sees of the
// browser. C++ cannot catch a script's exception, so nothing here throws into it.
'use strict';

(() => {
  const element = (id) => document.getElementById(id);
  const canvas = element('canvas');

  function attempt(action, otherwise) {
    try {
      return action();
    } catch {
      return otherwise;
    }
  }

  const succeeds = (action) => attempt(() => (action(), true), false);

  // This window, and the one that frames it; reading from that one throws unless it has our origin.
  const windows = window === window.parent ? [window] : [window, window.parent];

  const loading = {
    advance(byteCount) {
      element('progress').value += byteCount;
    },
    hide() {
      element('loading').hidden = true;
    },
  };

  const errorPage = {
    show(reason, onButton) {
      if (!element('AssetError').hidden) return;
      loading.hide();
      element('reason').textContent = reason;
      element('btn').hidden = !onButton;
      element('btn').onclick = () => onButton.run(null);
      element('AssetError').hidden = false;
      fitSound();
    },
  };

  const inPixels = (width, height) => ({
    width: Math.max(1, Math.round(width * devicePixelRatio)),
    height: Math.max(1, Math.round(height * devicePixelRatio)),
  });

  const display = {
    screenSize: () => inPixels(screen.width, screen.height),
    coveredSize() {
      const { width, height } = canvas.getBoundingClientRect();
      // A frame that its page still hides has no size. Taken for a tiny one, it would get the half-scale pictures for good.
      return width && height ? inPixels(width, height) : inPixels(1024, 768);
    },
    showHand(hand) {
      canvas.style.cursor = hand ? 'pointer' : '';
    },
  };

  // A browser lets sound start only from a gesture. It stops again with the game: on a hidden page and on an error.
  function fitSound() {
    const context = program.audioContext?.();
    const silent = document.hidden || !element('AssetError').hidden;
    (silent ? context?.suspend() : context?.resume())?.catch(() => {});
  }

  const events = {
    pointer(callback) {
      // In the order of PointerEvent::Phase.
      const [DOWN, MOVE, UP, CANCEL, HOVER] = [0, 1, 2, 3, 4];
      const held = new Map();
      let lastFinger = 0;

      function send(phase, { id, clientX, clientY }) {
        const box = canvas.getBoundingClientRect();
        const x = ((clientX - box.left) * canvas.width) / box.width;
        const y = ((clientY - box.top) * canvas.height) / box.height;
        callback.run({ phase, id, x, y });
      }

      function follow(phase, { pointerId, clientX, clientY }) {
        const pointer = held.get(pointerId);
        if (!pointer) return;
        // A cancelled pointer has no position of its own.
        if (phase !== CANCEL) Object.assign(pointer, { clientX, clientY });
        if (phase === UP || phase === CANCEL) held.delete(pointerId);
        send(phase, pointer);
      }

      canvas.addEventListener('pointerdown', (event) => {
        if (event.button !== 0) return;
        // A drag goes on outside the canvas, and outside the frame that holds it.
        attempt(() => canvas.setPointerCapture(event.pointerId));
        held.set(event.pointerId, { id: event.pointerType === 'mouse' ? 0 : ++lastFinger });
        follow(DOWN, event);
      });
      canvas.addEventListener('pointermove', (event) => {
        if (held.has(event.pointerId)) follow(MOVE, event);
        else if (event.pointerType === 'mouse') send(HOVER, { id: 0, clientX: event.clientX, clientY: event.clientY });
      });
      canvas.addEventListener('pointerup', (event) => follow(UP, event));
      canvas.addEventListener('pointercancel', (event) => follow(CANCEL, event));
      canvas.addEventListener('contextmenu', (event) => event.preventDefault());
    },
    visibility(callback) {
      document.addEventListener('visibilitychange', () => callback.run(!document.hidden));
    },
    context(callback) {
      canvas.addEventListener('webglcontextlost', (event) => {
        // Without this the browser never gives the context back.
        event.preventDefault();
        callback.run(false);
      });
      canvas.addEventListener('webglcontextrestored', () => callback.run(true));
    },
  };

  async function fetchBytes(address, options, onChunk) {
    const response = await fetch(address, options);
    if (!response.ok) throw new Error(`${address}: status ${response.status}`);
    const chunks = [];
    const reader = response.body?.getReader();
    for (let part; reader && !(part = await reader.read()).done; ) {
      chunks.push(part.value);
      onChunk(part.value.length);
    }
    return new Uint8Array(await new Blob(chunks).arrayBuffer());
  }

  async function decodeImage(blob) {
    const image = await createImageBitmap(blob, { colorSpaceConversion: 'none' });
    const { width, height } = image;
    const sheet = Object.assign(document.createElement('canvas'), { width, height });
    const context = sheet.getContext('2d', { willReadFrequently: true });
    context.drawImage(image, 0, 0);
    image.close();
    return context.getImageData(0, 0, width, height);
  }

  // Some servers have the browser unpack a .gz file on its way.
  function unpack(bytes) {
    if (bytes[0] !== 0x1f || bytes[1] !== 0x8b) return bytes;
    return new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'))).arrayBuffer();
  }

  // Calls back once and later, with null for a failure.
  async function answer(callback, promise) {
    callback.run(await promise.catch(() => null));
    callback.delete();
  }

  const files = {
    loadFromPackage(path, callback) {
      answer(callback, fetchBytes(path, {}, loading.advance));
    },
    download(address, timeLimit, sizeLimit, callback) {
      const stop = new AbortController();
      const timer = setTimeout(() => stop.abort(), timeLimit);
      let size = 0;
      const bytes = fetchBytes(address, { signal: stop.signal, credentials: 'omit' }, (byteCount) => {
        if ((size += byteCount) <= sizeLimit) return;
        stop.abort();
        throw new Error(`${address}: too large`);
      });
      answer(callback, bytes.finally(() => clearTimeout(timer)));
    },
    decode(bytes, callback) {
      answer(callback, decodeImage(new Blob([bytes])));
    },
    refuse(callback) {
      answer(callback, Promise.resolve(null));
    },
  };

  const storage = {
    read: (name) => attempt(() => localStorage.getItem(name), null),
    write: (name, text) => succeeds(() => localStorage.setItem(name, text)),
    remove: (name) => succeeds(() => localStorage.removeItem(name)),
  };

  const links = {
    open: (address) => succeeds(() => window.open(address, '_blank', 'noopener')),
  };

  const windowWith = (name) => windows.find((candidate) => attempt(() => typeof candidate[name] === 'function'));

  // A page may answer from inside the call that it was given, so its calls reach the program only once that has returned.
  const bridge = {
    isOfferedDirectly: () => Boolean(windowWith('setPreloaderProgress')),
    parentOrigin() {
      if (window === window.parent) return '';
      return location.ancestorOrigins?.[0] ?? attempt(() => new URL(document.referrer).origin, '');
    },
    addCallback(name, callback) {
      window[name] = () => queueMicrotask(() => callback.run(location.origin));
      window.addEventListener('message', (event) => {
        if (event.data?.call === name) callback.run(event.origin);
      });
    },
    callPage(name, args, parentOrigin) {
      const page = windowWith(name);
      if (page) return succeeds(() => page[name](...args));
      return parentOrigin !== '' && succeeds(() => window.parent.postMessage({ call: name, args }, parentOrigin));
    },
  };

  function portalClient({ QuorvexApi, QuorvexApiEvent, QuorvexApiPortals, NumberCrypto, QuorvexApiLinks }) {
    if (!(QuorvexApi && QuorvexApiEvent && QuorvexApiPortals && NumberCrypto && QuorvexApiLinks)) return null;
    const listeners = new Map();
    return {
      ini: (gameId) =>
        succeeds(() => QuorvexApi.ini(canvas, QuorvexApiPortals.PELLIMOR, null, gameId, false, true, false)),
      addEventListener(id, eventName, callback) {
        const handler = () => queueMicrotask(() => listeners.has(id) && callback.run(null));
        listeners.set(id, { type: QuorvexApiEvent[eventName], handler, callback });
        return succeeds(() => QuorvexApi.addEventListener(QuorvexApiEvent[eventName], handler));
      },
      removeEventListener(id) {
        const listener = listeners.get(id);
        if (!listeners.delete(id)) return true;
        listener.callback.delete();
        return succeeds(() => QuorvexApi.removeEventListener(listener.type, listener.handler));
      },
      navigateTo: (linkName) => succeeds(() => QuorvexApi.navigateTo(QuorvexApiLinks[linkName])),
      sendTemporaryScore: (key, label, score) =>
        succeeds(() => QuorvexApi.sendTemporaryScore(key, label, new NumberCrypto(score))),
      unlockMedal: (code, name) => succeeds(() => QuorvexApi.unlockMedal(code, name)),
    };
  }

  const portal = {
    find(packagePath) {
      const names = packagePath.split('.').filter(Boolean);
      const clientIn = (root) => attempt(() => portalClient(names.reduce((object, name) => object[name], root)), null);
      return windows.map(clientIn).find(Boolean) ?? null;
    },
  };

  const program = {
    shell: { loading, errorPage, display, events, files, storage, links, bridge, portal },
    onAbort: (reason) => errorPage.show(`The game has met an error: ${reason}`),
  };

  for (const gesture of ['pointerdown', 'pointerup', 'keydown']) window.addEventListener(gesture, fitSound);
  document.addEventListener('visibilitychange', fitSound);
  window.addEventListener('error', ({ error }) => {
    if (error instanceof WebAssembly.RuntimeError) program.onAbort(error.message);
  });

  fetchBytes('zarnholt.wasm.gz', {}, loading.advance)
    .then(unpack)
    .then((wasmBinary) => createZarnholt(Object.assign(program, { wasmBinary })))
    .catch((error) => errorPage.show(`The game could not be loaded: ${error.message ?? error}`));
})();
