// The frame-timing window (帧时序) on the page: the shared cases (tests/support/frame_cases.json,
// which the core's, the Qt and the Windows suites run too) typed as a person types them, and the
// picture read back from the SVG's elements: the bands' texts in its description and for a screen
// reader, and the samples drawn in a bad rating's colour, band by band, against the hand-worked
// numbers. The table's 帧时序 for its chosen row, and back. And tolmira-cli's SVG is the page's,
// and Chromium draws it at the size it names.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';

import { Cli, Launch, OpenSite, box, ids, resources } from './browser.mjs';

const cases = JSON.parse(readFileSync(new URL('../support/frame_cases.json', import.meta.url), 'utf8')).cases;
const browser = await Launch();
test.after(() => browser.close());
// The samples' strokes by rating, as the table's legend colours them darker.
const strokes = { '#1E8C28': 'good', '#B47800': 'marginal', '#C81414': 'bad' };

async function TypeSetting(page, c) {
  const boxes = c.calculator;
  for (const [id, text] of [[ids.crystal, boxes.crystal], [ids.divider, boxes.divider], [ids.brg, boxes.brg],
                            [ids.baud, boxes.baud]]) {
    await page.fill(box(id), text);
  }
}

// What the picture shows: its description's lines, what a screen reader reads, and for each band
// (the samples' lines grouped by where they stand, top to bottom) how many are of each rating.
function Drawn(page) {
  return page.evaluate((strokes) => {
    const picture = document.querySelector('#timing .picture');
    const svg = picture.querySelector('svg');
    const bands = new Map();
    for (const line of svg.querySelectorAll('line')) {
      const rating = strokes[line.getAttribute('stroke')];
      if (!rating) continue;
      const y = Number(line.getAttribute('y1'));
      if (!bands.has(y)) bands.set(y, { good: 0, marginal: 0, bad: 0 });
      bands.get(y)[rating] += 1;
    }
    const scale = svg.getBoundingClientRect().width / svg.viewBox.baseVal.width;
    return {
      // The smallest text as shown, and the page's own text.
      smallest: Math.min(...[...svg.querySelectorAll('text')].map((t) => Number(t.getAttribute('font-size')) * scale)),
      font: parseFloat(getComputedStyle(picture).fontSize),
      title: svg.querySelector('title').textContent,
      desc: svg.querySelector('desc').textContent.split('\n'),
      label: picture.getAttribute('aria-label'),
      stale: picture.classList.contains('stale'),
      bands: [...bands.entries()].sort((a, b) => a[0] - b[0]).map((entry) => entry[1]),
    };
  }, strokes);
}

for (const c of cases) {
  test(`the shared frame case ${c.name}: the picture as worked out by hand`, async () => {
    const site = await OpenSite(browser);
    const { page } = site;
    await TypeSetting(page, c);
    await page.click('[data-window="timing"]');
    assert.equal(await page.locator('#timing').isVisible(), true);
    for (const [key, text] of c.typed) {
      const input = page.locator(`#timing .inputs input[data-key="${key}"]`);
      await input.selectText();
      if (text === '') await input.press('Backspace'); else await input.pressSequentially(text);
    }
    const drawn = await Drawn(page);
    assert.equal(drawn.stale, false);
    assert.deepEqual(drawn.desc, c.expect.bands);
    assert.equal(drawn.label, [drawn.title, ...c.expect.bands].join('\n'));
    assert.equal(drawn.bands.length, c.expect.bands.length);
    assert.deepEqual(drawn.bands.map((band) => band.bad), c.expect.outside);
    assert.ok(drawn.smallest >= drawn.font - 0.01, `its smallest text is ${drawn.smallest} px`);
    assert.deepEqual(site.errors, []);
    await site.close();
  });
}

test('the table\'s 帧时序 draws the chosen row\'s best setting in its place after an edit, and 关闭 comes back to that row with the edit made there', async () => {
  const site = await OpenSite(browser);
  const { page } = site;
  await page.fill(box(ids.crystal), '20000000');
  await page.click('[data-window="table"]');
  const row = page.locator('#table table tbody tr').filter({ has: page.locator('th', { hasText: /^115200$/ }) });
  await row.locator('th').click();
  // An edit of the link redraws the rows; the chosen one stays.
  const peer = page.locator('#table .inputs input[data-key="peer"]');
  await peer.selectText();
  await peer.pressSequentially('3');
  assert.equal(await row.getAttribute('aria-selected'), 'true');
  await page.locator('#table table').focus();
  // From the list, Tab goes on to the button beside 复制.
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.dataset.opens), String(resources.IDD_FRAME_TIMING));
  await page.keyboard.press('Enter');
  assert.equal(await page.locator('#timing').isVisible(), true);
  assert.equal(await page.locator('#table').isHidden(), true);
  assert.equal(await page.locator(`#timing [data-id="${resources.IDC_FRAME_SETTING}"]`).textContent(),
               '帧时序：8N1，20000000 Hz，分频 1，计数 11，113636.36 bit/s（-1.36 %）');
  assert.equal(await page.locator(`#timing [data-id="${resources.IDC_FRAME_TIMES}"]`).textContent(), '字符时间 88.00 µs（10 位）；Modbus RTU 字符间隔 t1.5 750.00 µs，帧间隔 t3.5 1750.00 µs');
  const ppm = page.locator('#timing .inputs input[data-key="ppm"]');
  await ppm.selectText();
  await ppm.pressSequentially('100');
  await page.locator('#timing button.close').click();
  assert.equal(await page.locator('#timing').isHidden(), true);
  assert.equal(await page.locator('#table').isVisible(), true);
  assert.equal(await row.getAttribute('aria-selected'), 'true');
  assert.equal(await page.locator('#table .inputs input[data-key="ppm"]').inputValue(), '100');
  // While a text is rejected, 帧时序 cannot be pressed.
  const frame = page.locator('#table .inputs input[data-key="frame"]');
  await frame.selectText();
  await frame.pressSequentially('8X1');
  assert.equal(await page.locator('#table button[data-opens]').isDisabled(), true);
  assert.deepEqual(site.errors, []);
  await site.close();
});

test('tolmira-cli\'s SVG is the page\'s picture under a heading, and Chromium draws it at its named size', async () => {
  const c = cases[1];
  const site = await OpenSite(browser);
  const { page } = site;
  await TypeSetting(page, c);
  await page.click('[data-window="timing"]');
  const peer = page.locator('#timing .inputs input[data-key="peer"]');
  await peer.selectText();
  await peer.pressSequentially('3');
  const { crystal, divider, brg, baud } = c.calculator;
  const args = ['frame', '--crystal', crystal, '--divider', divider, '--brg', brg, '--baud', baud, '--peer-error', '3'];
  const svg = Cli([...args, '--format', 'svg']);
  assert.equal(svg.status, 0, svg.err);
  // The CLI's file is the page's picture, every text of it in the same order, under a heading of
  // its own that names the setting, the budget and the marks.
  const texts = await page.evaluate((text) => {
    const words = (root) => [...root.querySelectorAll('text')].map((t) => t.textContent);
    const parsed = new DOMParser().parseFromString(text, 'image/svg+xml').documentElement;
    return { page: words(document.querySelector('#timing .picture svg')), file: words(parsed),
             title: parsed.querySelector('title').textContent };
  }, svg.out);
  assert.deepEqual(texts.file.slice(texts.file.length - texts.page.length), texts.page);
  assert.equal(texts.file[0], texts.title);
  assert.match(texts.file[1], /^链路预算：对端 ±3 %，本方晶振 ±0 ppm$/);
  assert.ok(texts.file.includes('在它的位之外'));
  const width = Number(/width="(\d+)"/.exec(svg.out)[1]);
  const height = Number(/height="(\d+)"/.exec(svg.out)[1]);
  // On a blank page of its own: the site's policy lets it show only its own files' images.
  const blank = await browser.newPage();
  const drawn = await blank.evaluate(async (text) => {
    const img = new Image();
    img.src = `data:image/svg+xml;base64,${btoa(String.fromCharCode(...new TextEncoder().encode(text)))}`;
    await img.decode();
    const canvas = document.createElement('canvas');
    canvas.width = img.naturalWidth;
    canvas.height = img.naturalHeight;
    const context = canvas.getContext('2d');
    context.drawImage(img, 0, 0);
    const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
    let inked = 0;
    for (let i = 0; i < pixels.length; i += 4) if (pixels[i] + pixels[i + 1] + pixels[i + 2] < 600) inked += 1;
    return { width: img.naturalWidth, height: img.naturalHeight, inked };
  }, svg.out);
  await blank.close();
  assert.equal(drawn.width, width);
  assert.equal(drawn.height, height);
  assert.ok(drawn.inked > 1000, `only ${drawn.inked} pixels drawn`);
  assert.deepEqual(site.errors, []);
  await site.close();
});
