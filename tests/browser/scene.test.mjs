import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { test } from 'node:test';
import { addressOf, nativeBuild, open, until, useBrowser, webBuild } from './harness.mjs';

useBrowser();

test('the engine draws the same in Chromium as natively, also after losing its context', async (t) => {
  const expectedFile = join(webBuild, 'scene-native.png');
  execFileSync(join(nativeBuild, 'engine_scene_shot'), [expectedFile]);
  const expected = await readFile(expectedFile);

  const player = await open(t, addressOf('scene'), { viewport: { width: 1024, height: 768 } });
  const { page } = player;
  await until('the scene', () => player.log.some((line) => line.includes('The scene stands still')));

  async function assertSamePicture() {
    await page.waitForTimeout(500);
    const shot = await page.screenshot({ path: join(webBuild, 'scene-chromium.png') });
    const share = await player.difference(shot, expected, 8);
    t.diagnostic(`${(share * 100).toFixed(3)} % of the pixels differ`);
    assert.ok(share < 0.002, 'compare build/web/scene-native.png with scene-chromium.png');
  }

  await assertSamePicture();
  await player.loseAndRestoreContext();
  await assertSamePicture();
});
