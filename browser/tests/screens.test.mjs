// The page on two phones, a tablet and a laptop, for every program: no
// sideways scrolling, the picture whole on the screen (scaled to a narrow
// screen's width, at full size where it fits), the probe beside it where
// there is room (and the seam inspector, the data editor), every control a
// large enough target within the screen's width, and a tap on a scaled
// picture taking the point a click on the full-size one takes.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';

import { Launch, Missing, OpenProgram } from './browser.mjs';

const skip = Missing();
const kPictureWidth = 500, kPictureHeight = 505;
const kScreens = [
  { name: 'small phone', width: 320, height: 640, touch: true, beside: false },
  { name: 'phone', width: 390, height: 844, touch: true, beside: false },
  { name: 'tablet', width: 1024, height: 768, touch: true, beside: true },
  { name: 'laptop', width: 1366, height: 768, touch: false, beside: true },
];

let site, programs;
before(async () => {
  if (skip) return;
  site = await Launch();
  const page = await site.newPage();
  programs = await OpenProgram(page, site.base, 'fournet');
  await page.close();
});
after(() => site?.close());

async function ScreenPage(screen) {
  const page = await site.newPage();
  await page.setViewport({ width: screen.width, height: screen.height, isMobile: screen.touch,
    hasTouch: screen.touch });
  return page;
}

const Box = (page, selector) => page.$eval(selector, (node) => node.getBoundingClientRect().toJSON());
// Within a pixel: scrolling stops at whole device pixels.
function OnScreen(box, screen) {
  return box.left > -1 && box.top > -1 && box.right < screen.width + 1 && box.bottom < screen.height + 1;
}

// The visible controls smaller than side x side (a checkbox or radio counts
// with its label, which takes its clicks) or out of the screen's width but
// in a region that scrolls.
function BadTargets(page, side, width) {
  return page.evaluate((side, width) => {
    const small = [];
    for (const node of document.querySelectorAll('a[href], button, input, select, [tabindex="0"]')) {
      if (node.closest('[hidden]') || node.type === 'file' || node.tagName === 'CANVAS') continue;
      if (node.matches('table, .body, .skip:not(:focus)')) continue;  // scrolled regions; links shown on focus
      const target = /checkbox|radio/.test(node.type) && node.closest('label') || node;
      const box = target.getBoundingClientRect();
      if (box.width === 0 && box.height === 0) continue;
      const name = `${node.tagName} ${node.id || node.getAttribute('aria-label') || node.textContent}`;
      if (box.width < side - 0.01 || box.height < side - 0.01)
        small.push(`${name} ${box.width.toFixed(1)} x ${box.height.toFixed(1)}`);
      if ((box.left < -1 || box.right > width + 1) && !node.closest('.table-scroll, .terms, #help .body'))
        small.push(`${name} from ${box.left.toFixed(1)} to ${box.right.toFixed(1)}`);
    }
    return small;
  }, side, width);
}

for (const screen of kScreens) {
  test(`every program on a ${screen.name} (${screen.width} x ${screen.height})`, { skip }, async () => {
    const page = await ScreenPage(screen);
    for (const program of programs) {
      await OpenProgram(page, site.base, program);
      await page.click('#start');
      const message = `${program} on a ${screen.name}`;
      // A phone widens its layout to what overflows: the screen's own width counts.
      const widths = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
      assert.deepEqual(widths, [screen.width, screen.width], `${message}: no sideways scrolling`);

      await page.$eval('canvas', (canvas) => canvas.scrollIntoView({ block: 'nearest' }));
      const picture = await Box(page, 'canvas');
      assert.ok(OnScreen(picture, screen), `${message}: the picture whole on the screen: ${JSON.stringify(picture)}`);
      if (screen.width >= 520) {
        assert.deepEqual([picture.width, picture.height], [kPictureWidth, kPictureHeight], `${message}: at full size`);
      } else {
        assert.ok(picture.width > screen.width - 40 && picture.width < kPictureWidth, `${message}: as wide as the screen`);
        assert.ok(Math.abs(picture.height / picture.width - kPictureHeight / kPictureWidth) < 0.01, `${message}: in shape`);
      }
      await page.click('#open-probe');
      if (screen.beside) {
        assert.ok(OnScreen(await Box(page, 'canvas'), screen), `${message}: the picture kept on the screen`);
        const probe = await Box(page, '#probe');
        assert.ok(probe.left >= picture.right, `${message}: the probe beside the picture`);
        for (const slider of ['#probe input[aria-label="u"]', '#probe input[aria-label="v"]'])
          assert.ok(OnScreen(await Box(page, slider), screen), `${message}: ${slider} on the screen with the picture`);
        // The seam inspector opened, the data editor scrolled to: each
        // beside the picture, both on the screen.
        const seam = await page.$('#open-seam');
        if (seam) await seam.click();
        for (const table of [...(seam ? ['#seam table'] : []), '.data-editor table']) {
          await page.$eval(table, (node) => node.scrollIntoView({ block: 'nearest' }));
          const box = await Box(page, table);
          assert.ok(box.left >= picture.right && box.top < screen.height && box.bottom > 0, `${message}: ${table} beside`);
          assert.ok(OnScreen(await Box(page, 'canvas'), screen), `${message}: the picture on the screen with ${table}`);
        }
      }
      assert.deepEqual(await BadTargets(page, screen.touch ? 44 : 24, screen.width), [], `${message}: target sizes, within the width`);
    }
    await page.close();
  });
}

test('a finger on the picture turns it, the page scrolls from elsewhere', { skip }, async () => {
  const page = await ScreenPage(kScreens[1]);
  await OpenProgram(page, site.base, 'fournet');
  const actions = await page.evaluate(() => ['canvas', '.panel', '.view .caption', '.how-to', 'body']
    .map((selector) => getComputedStyle(document.querySelector(selector)).touchAction));
  assert.deepEqual(actions, ['none', 'auto', 'auto', 'auto', 'auto']);
  await page.close();
});

// A picture point the full-size picture probes at a click, then the same
// point tapped on the phone's scaled picture.
test('a tap on the scaled picture takes the point a click takes at full size', { skip }, async () => {
  const Probed = async (page, tap) => {
    await OpenProgram(page, site.base, 'fournet');
    await page.click('#start');
    await page.$eval('canvas', (canvas) => canvas.scrollIntoView({ block: 'nearest' }));
    const box = await Box(page, 'canvas');
    const [x, y] = [box.left + 250 * box.width / kPictureWidth, box.top + 300 * box.height / kPictureHeight];
    if (tap) await page.touchscreen.tap(x, y);
    else await page.mouse.click(x, y);
    await page.waitForSelector('#probe:not([hidden])');
    return page.$$eval('#probe input[type=range]', (sliders) => sliders.map((s) => s.value));
  };
  // One page at a time: a page behind another draws no frames.
  const laptop = await ScreenPage(kScreens[3]);
  const full = await Probed(laptop, false);
  await laptop.close();
  assert.notDeepEqual(full, ['500', '500'], 'the click took a point of its own');
  const phone = await ScreenPage(kScreens[1]);
  assert.deepEqual(await Probed(phone, true), full);
  // The probe opened by the tap; the page has not scrolled away from the
  // picture under the finger to the probe far below it.
  const canvas = await Box(phone, 'canvas');
  assert.ok(canvas.top < kScreens[1].height && canvas.bottom > 0, `the picture is at ${canvas.top}..${canvas.bottom}`);
  await phone.close();
});
