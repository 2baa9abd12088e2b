// A real Chromium, a server that answers for every host under "example", and a player who acts through the pointer.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join } from 'node:path';
import { after, before } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const build = fileURLToPath(new URL('../../build', import.meta.url));
export const webBuild = join(build, 'web');
export const nativeBuild = join(build, process.env.ZARNHOLT_NATIVE_PRESET ?? 'sanitize');

const STAGE = { width: 1024, height: 768 };
const PATIENCE = 60;
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.png': 'image/png' };

// The sites lie deep in a path, because they must work from anywhere.
const DEEP_PATH = '/games/2/';
export const addressOf = (site, host = 'portal.example') => `http://${host}${DEEP_PATH}${site}/index.html`;

let browser;
let routes = {};

const server = createServer(async (request, response) => {
  const { host, pathname } = new URL(request.url, `http://${request.headers.host}`);
  response.setHeader('Access-Control-Allow-Origin', '*');
  const route = routes[host + pathname];
  if (typeof route === 'function') return route(request, response);
  if (route) return response.setHeader('Content-Type', 'text/html').end(route);
  try {
    const file = await readFile(join(webBuild, pathname.replace(DEEP_PATH, '')));
    response.setHeader('Content-Type', TYPES[extname(pathname)] ?? 'application/octet-stream').end(file);
  } catch {
    response.writeHead(404).end();
  }
});

export function useBrowser() {
  before(async () => {
    await new Promise((listening) => server.listen(0, '127.0.0.1', listening));
    browser = await chromium.launch({
      executablePath: '/usr/bin/chromium',
      args: [
        '--use-angle=swiftshader',
        '--enable-unsafe-swiftshader',
        '--no-proxy-server',
        `--host-resolver-rules=MAP *.example 127.0.0.1:${server.address().port}`,
      ],
    });
  });
  after(async () => {
    await browser?.close();
    server.closeAllConnections();
    server.close();
  });
}

export async function until(what, condition, seconds = PATIENCE) {
  for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(50)) {
    const result = await condition();
    if (result) return result;
  }
  assert.fail(`Waited in vain for ${what}`);
}

// Opens a page with empty storage. `serve` maps "host/path" to a page's text or to a request handler, and `prepare` runs
// in every frame before its own scripts. An uncaught error on the page fails the test.
export async function open(test, address, { serve = {}, prepare, ...options } = {}) {
  routes = serve;
  const context = await browser.newContext({ viewport: { width: 800, height: 600 }, ...options });
  if (prepare) await context.addInitScript(prepare);
  const player = new Player(await context.newPage());
  const errors = [];
  player.page.on('pageerror', (error) => errors.push(error.stack));
  player.page.on('console', (message) => player.log.push(message.text()));
  player.page.on('request', (request) => player.requests.push(request.url()));
  test.after(async () => {
    await context.close();
    assert.deepEqual(errors, []);
  });
  await player.page.goto(address);
  return player;
}

// Positions are on the 1024 x 768 stage, and reach the page through the letterbox that a player would expect.
class Player {
  log = [];
  requests = [];

  constructor(page) {
    this.page = page;
  }

  get frame() {
    return this.page.frames().at(-1);
  }

  ask(question, ...args) {
    return this.frame.evaluate(([name, values]) => window.probe[name](...values), [question, args]);
  }

  async state() {
    return JSON.parse(await this.ask('state'));
  }

  async awaitLoaded() {
    await this.frame.waitForSelector('#loading', { state: 'hidden', timeout: PATIENCE * 1000 });
    if (await this.frame.isVisible('#AssetError')) assert.fail(await this.frame.textContent('#reason'));
  }

  async awaitForm(form) {
    await this.awaitLoaded();
    await until(form, async () => (await this.state()).form === form && !(await this.ask('isGateUp')));
  }

  isOpen = async (component) => (await this.state()).components.includes(component);

  // Waits until the thing has come to rest, since pop-ups and slots slide in.
  async locate(question, ...args) {
    let last;
    return until(args.join(), async () => {
      await sleep(200);
      const [before, now] = [last, (last = await this.ask(question, ...args))];
      return now && before?.x === now.x && before.y === now.y && now;
    });
  }

  async onPage({ x, y }) {
    const box = await this.frame.locator('#canvas').boundingBox();
    const scale = Math.min(box.width / STAGE.width, box.height / STAGE.height);
    return {
      x: box.x + box.width / 2 + (x - STAGE.width / 2) * scale,
      y: box.y + box.height / 2 + (y - STAGE.height / 2) * scale,
    };
  }

  async click(point) {
    const { x, y } = await this.onPage(point);
    await this.page.mouse.click(x, y);
  }

  async press(name) {
    await this.click(await this.locate('centerOf', name));
  }

  async dragByMouse(from, to) {
    const [start, end] = [await this.onPage(from), await this.onPage(to)];
    await this.page.mouse.move(start.x, start.y);
    await this.page.mouse.down();
    await this.page.mouse.move(end.x, end.y, { steps: 8 });
    await this.page.mouse.up();
  }

  async dragByFinger(from, to) {
    const [start, end] = [await this.onPage(from), await this.onPage(to)];
    const halfway = { x: (start.x + end.x) / 2, y: (start.y + end.y) / 2 };
    const session = await this.page.context().newCDPSession(this.page);
    const touch = (type, ...touchPoints) => session.send('Input.dispatchTouchEvent', { type, touchPoints });
    await touch('touchStart', start);
    await touch('touchMove', halfway);
    await touch('touchMove', end);
    await touch('touchEnd');
  }

  async pickSlot(slot) {
    await this.awaitForm('FormMenu');
    await this.press('Button_Play');
    await this.click(await this.locate('centerOfSaveSlot', slot));
    await this.awaitForm('FormMap');
  }

  async startFirstLevel() {
    await this.pickSlot('Slot1');
    await this.press('BattleMarker_level_1');
    await until('the help', () => this.isOpen('ComponentHelp'));
    await this.awaitForm('FormGame');
    await this.press('Button_Close');
    await until('the help to close', async () => !(await this.isOpen('ComponentHelp')));
  }

  // From its slot in the panel onto a cell; waits until it has landed in that column.
  async placeTower(id, row, col, drag = this.dragByMouse) {
    const standing = async () => (await this.state()).towers.filter((tower) => tower.col === col).length;
    const before = await standing();
    await drag.call(this, await this.ask('centerOf', `TowerSlot_${id}`), await this.ask('centerOfCell', row, col));
    await until(`${id} to land`, async () => (await standing()) > before, 10);
  }

  loseAndRestoreContext() {
    return this.frame.evaluate(async () => {
      const canvas = document.getElementById('canvas');
      const next = (event) => new Promise((happened) => canvas.addEventListener(event, happened, { once: true }));
      const extension = canvas.getContext('webgl').getExtension('WEBGL_lose_context');
      extension.loseContext();
      await next('webglcontextlost');
      await new Promise((framesPassed) => setTimeout(framesPassed, 300));
      extension.restoreContext();
      await next('webglcontextrestored');
    });
  }

  // The share of pixels in which two PNGs differ by more than `tolerance` in any channel.
  difference(a, b, tolerance) {
    const compare = async ([files, limit]) => {
      const read = async (file) => {
        const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${file}`)).blob());
        const context = new OffscreenCanvas(image.width, image.height).getContext('2d');
        context.drawImage(image, 0, 0);
        return context.getImageData(0, 0, image.width, image.height).data;
      };
      const [first, second] = await Promise.all(files.map(read));
      if (first.length !== second.length) return 1;
      let count = 0;
      for (let at = 0; at < first.length; at += 4)
        count += [0, 1, 2].some((channel) => Math.abs(first[at + channel] - second[at + channel]) > limit);
      return count / (first.length / 4);
    };
    return this.page.evaluate(compare, [[a.toString('base64'), b.toString('base64')], tolerance]);
  }
}
