import assert from 'node:assert/strict';
import { readdir, stat } from 'node:fs/promises';
import { join } from 'node:path';
import { test } from 'node:test';
import { addressOf, open, until, useBrowser, webBuild } from './harness.mjs';

useBrowser();

// The portal's client, as a portal page defines it. It notes its calls in `calls`.
function portalClient() {
  const listeners = new EventTarget();
  const note = (name) => (...args) => window.calls.push([name, ...args]);
  Object.assign(window, {
    calls: [],
    QuorvexApiEvent: { API_INITIALISED: 'ready', SEND_SCORE_CANCELED: 'canceled' },
    QuorvexApiPortals: { PELLIMOR: 'pellimor' },
    QuorvexApiLinks: { TO_GAME: 'game' },
    NumberCrypto: class {
      constructor(number) {
        this.wrapped = number;
      }
    },
    QuorvexApi: {
      ini(_stage, ...args) {
        note('ini')(...args);
        setTimeout(() => listeners.dispatchEvent(new Event('ready')), 100);
      },
      addEventListener: (type, handler) => listeners.addEventListener(type, handler),
      removeEventListener: (type, handler) => listeners.removeEventListener(type, handler),
      navigateTo: note('navigateTo'),
      sendTemporaryScore: note('sendTemporaryScore'),
      unlockMedal: note('unlockMedal'),
    },
  });
}

function withoutWebGl() {
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
    return kind.includes('webgl') ? null : getContext.call(this, kind, ...rest);
  };
}

// Notes the audio context, and the length of every sound that starts.
function watchSound() {
  const Real = AudioContext;
  window.AudioContext = function (options) {
    return (window.audioContext = new Real(options));
  };
  const start = AudioBufferSourceNode.prototype.start;
  window.soundLengths = [];
  AudioBufferSourceNode.prototype.start = function (...args) {
    window.soundLengths.push(this.buffer.duration);
    return start.apply(this, args);
  };
}

const calls = (player, name) =>
  player.page.evaluate((wanted) => window.calls.filter(([called]) => called === wanted), name);

async function winFirstLevel(player) {
  await player.startFirstLevel();
  for (const col of [5, 7]) await player.placeTower('TowerWall', 6, col);
  await until('victory', () => player.isOpen('ComponentPopUpResult'), 240);
}

test('the published site is small, reaches its menu and asks no other host for anything', async (t) => {
  const site = join(webBuild, 'site');
  const files = await Promise.all((await readdir(site, { recursive: true })).map((file) => stat(join(site, file))));
  const size = files.reduce((sum, file) => sum + file.size, 0);
  t.diagnostic(`${size} bytes`);
  assert.ok(size <= 12e6);

  const player = await open(t, addressOf('site'));
  await player.awaitLoaded();
  assert.deepEqual(player.requests.filter((url) => !url.startsWith(new URL('.', addressOf('site')))), []);
});

test('a new player wins by mouse, the portal hears of it, and the slot outlives a reload', async (t) => {
  const player = await open(t, addressOf('probed'), { prepare: portalClient });
  await winFirstLevel(player);
  await player.press('Button_nextLevel');
  const [[, key, label, score]] = await until('the score', async () => {
    const sent = await calls(player, 'sendTemporaryScore');
    return sent.length > 0 && sent;
  });
  assert.deepEqual([key, label], ['leaderboard-key', 'Top Score']);
  assert.ok(score.wrapped > 0);
  assert.deepEqual(await calls(player, 'ini'), [['ini', 'pellimor', null, 'keldorath', false, true, false]]);
  assert.ok((await calls(player, 'unlockMedal')).some(([, code, name]) => code === 'medal-1' && name === 'Beginning of the Way'));

  await player.page.reload();
  await player.pickSlot('Slot1');
  await player.press('BattleMarker_level_2');
  await player.awaitForm('FormGame');
  assert.equal((await player.state()).level, 2);
});

test('on a phone the canvas is sharp, a finger places a tower, and sound plays', async (t) => {
  const phone = { viewport: { width: 640, height: 320 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };
  const player = await open(t, addressOf('probed'), { ...phone, prepare: watchSound });
  await player.startFirstLevel();
  await player.placeTower('TowerWall', 6, 4, player.dragByFinger);

  assert.deepEqual(await player.page.$eval('#canvas', ({ width, height }) => [width, height]), [1280, 640]);
  assert.equal(await player.page.evaluate(() => window.audioContext.state), 'running');
  await until('music', () => player.page.evaluate(() => window.soundLengths.some((seconds) => seconds > 30)));
});

test('picture and pointer stay together through resizes and a lost context', async (t) => {
  const player = await open(t, addressOf('probed'));
  const { page } = player;
  await player.awaitForm('FormMenu');
  const before = await page.screenshot();

  // The stage keeps its size and moves to the middle of the wider page.
  await page.setViewportSize({ width: 1200, height: 600 });
  await player.loseAndRestoreContext();
  await until('the same picture', async () => {
    const middle = await page.screenshot({ clip: { x: 200, y: 0, width: 800, height: 600 } });
    return (await player.difference(before, middle, 8)) < 0.05;
  });

  await page.setViewportSize({ width: 400, height: 900 });
  await player.pickSlot('Slot3');
});

test('without WebGL the error page shows, and its button leads to the portal', async (t) => {
  const player = await open(t, addressOf('probed'), { prepare: `(${portalClient})(); (${withoutWebGl})()` });
  await player.page.click('#AssetError #btn');
  await player.page.screenshot({ path: join(webBuild, 'error-page.png') });
  assert.deepEqual(await calls(player, 'navigateTo'), [['navigateTo', 'game']]);
});

test('a missing file is named on the error page', async (t) => {
  for (const file of ['zarnholt.wasm.gz', 'dep/png/x2/assets_2.png']) {
    const missing = (_, response) => response.writeHead(404).end();
    const { page } = await open(t, addressOf('site'), { serve: { [`portal.example/games/2/site/${file}`]: missing } });
    await page.waitForSelector('#AssetError');
    assert.match(await page.textContent('#reason'), new RegExp(file.split('/').at(-1)));
  }
});

test('a partner page that frames the game is told of progress and breaks, and alone can start it', async (t) => {
  const say = (call) => `parent.frames.game.postMessage({ call: '${call}' }, '*')`;
  const player = await open(t, 'http://www.partner.example/play', {
    prepare: `if (parent !== window) (${portalClient})()`,
    serve: {
      'stranger.example/advert': `<script>setInterval(() => ${say('startGame')}, 50)</script>`,
      'www.partner.example/play': `
        <script>calls = []; onmessage = ({ data }) => calls.push([data.call, ...data.args])</script>
        <iframe hidden src="http://stranger.example/advert"></iframe>
        <iframe name="game" width="640" height="480" src="${addressOf('probed', 'games.partner.example')}"></iframe>`,
    },
  });
  await until('progress', async () => (await calls(player, 'setPreloaderProgress')).at(-1)?.[1] === 100);
  await player.page.waitForTimeout(1500);
  const atlasRequests = () => player.requests.filter((url) => url.endsWith('assets_1.xml')).length;
  assert.equal(atlasRequests(), 0, 'a stranger has started the game');

  await player.page.evaluate(`${say('startGame')}; ${say('startGame')}`);
  await winFirstLevel(player);
  await until('the mid-roll', async () => (await calls(player, 'showMidRoll')).length === 1);
  assert.equal(atlasRequests(), 1);
});

test('hostile servers and forbidden storage do not stop the game', async (t) => {
  let cutOff = false;
  const endless = (_, response) => {
    const pour = () => response.write(Buffer.alloc(1 << 18, '<games>'), (error) => error || pour());
    response.on('close', () => (cutOff = true));
    pour();
  };
  const player = await open(t, addressOf('probed'), {
    serve: { 'assets.example/api/xml/mobile/games.xml': endless, 'analytics.example/event': () => {} },
    prepare: () => Object.defineProperty(window, 'localStorage', { get: () => { throw new Error('forbidden'); } }),
  });
  await player.pickSlot('Slot1');
  assert.ok(cutOff);
  assert.ok(player.requests.some((url) => url.includes('analytics.example') && url.endsWith('action=initialized')));
  assert.ok(player.log.some((line) => line.includes('Could not write the store')));
});
