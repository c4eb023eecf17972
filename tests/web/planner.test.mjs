// The crystal planner on the page, driven as a user drives it: opened from its button, rates
// typed a character at a time, the ranked list read back from the page as drawn against the
// core's view (the site's module under Node), a crystal chosen with 使用 into the 晶振频率 box,
// a double click, Enter, and the inputs kept in the address.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';

import { Launch, OpenSite, ModuleCore, Cli, box, ids } from './browser.mjs';

const plain = (value) => JSON.parse(JSON.stringify(value));
const cases = JSON.parse(readFileSync(new URL('../support/planner_cases.json', import.meta.url), 'utf8'));
const browser = await Launch();
test.after(() => browser.close());

function Drawn(page) {
  return page.evaluate(() => [...document.querySelectorAll('#planner .grid')[0].querySelectorAll('tbody tr')].map((row) =>
    [...row.children].map((cell) => ({ text: cell.textContent, tip: cell.title, align: getComputedStyle(cell).textAlign }))));
}
// The exact frequencies, a line each, as drawn.
function Exact(page) {
  return page.evaluate(() => [...document.querySelectorAll('#planner .grid')[1].querySelectorAll('tbody tr')].map((row) => row.textContent));
}

test('the rates typed rank the crystals as the core does, and 使用 puts one into the calculator', async () => {
  const site = await OpenSite(browser);
  const { page } = site;
  const baud = await page.inputValue(box(ids.baud));
  await page.click('[data-window="planner"]');
  const rates = page.locator('#planner .inputs input').nth(0);
  assert.equal(await rates.inputValue(), '9600, 115200');
  await rates.selectText();
  const typed = '9600, 19200, 57600, 115200';
  await rates.pressSequentially(typed);
  const core = await ModuleCore();
  let view = plain(core.WindowOpen(104));
  for (let n = 1; n <= typed.length; n++) view = plain(core.WindowInput(0, typed.slice(0, n)));
  const drawn = await Drawn(page);
  const list = view.lists[0];
  assert.equal(drawn.length, list.rows.length);
  drawn.forEach((row, r) => row.forEach((cell, c) => {
    assert.equal(cell.text, list.rows[r].cells[c].text, `row ${r} column ${c}`);
    assert.equal(cell.tip, list.rows[r].cells[c].tip, `row ${r} column ${c}`);
    assert.equal(cell.align, list.columns[c].align, `row ${r} column ${c}`);
  }));
  assert.deepEqual((await Exact(page)).slice(0, 2), ['1843200 Hz（常备）', '3686400 Hz（常备）']);
  // The inputs are in the address.
  assert.match(decodeURIComponent(await page.evaluate(() => location.hash)), /rates=9600, 19200, 57600, 115200/);
  // 11.0592 MHz: every rate exact; chosen with a click and 使用.
  await page.click('#planner tbody tr[data-crystal="11059200"] th');
  await page.click('#planner button.use');
  assert.equal(await page.inputValue(box(ids.crystal)), '11059200');
  assert.equal(await page.inputValue(box(ids.baud)), baud);  // nothing else changes
  assert.equal(await page.isHidden('#planner'), true);
  // A double click chooses too; Enter on the list the selected row.
  await page.click('[data-window="planner"]');
  await page.dblclick('#planner tbody tr[data-crystal="18432000"] th');
  assert.equal(await page.inputValue(box(ids.crystal)), '18432000');
  await page.click('[data-window="planner"]');
  await page.focus('#planner table >> nth=0');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  assert.equal(await page.inputValue(box(ids.crystal)), list.rows[1].crystal);
  assert.deepEqual(site.errors, []);
  await site.close();
});

test('the planner by keyboard alone: its inputs, the list and its buttons in Tab order, F1 to its page', async () => {
  const site = await OpenSite(browser);
  const { page, context } = site;
  const opener = page.locator('[data-window="planner"]');
  await opener.focus();
  await page.keyboard.press('Enter');
  const focused = () => page.evaluate(() => {
    const at = document.activeElement;
    return at.closest('#planner .inputs') ? at.dataset.key
      : at.tagName === 'TABLE' ? `list ${[...document.querySelectorAll('#planner table')].indexOf(at)}` : at.textContent;
  });
  const order = [await focused()];
  for (let i = 0; i < 12; i++) {
    await page.keyboard.press('Tab');
    order.push(await focused());
  }
  // The far end's drop-down, then its ± error, then its receiver's: across the budget's second row.
  assert.deepEqual(order, ['rates', 'frame', 'ppm', 'chip', 'peer', 'sampling', 'from', 'to', 'list 0', 'list 1',
                           '复制', '使用(U)', '关闭']);
  const [help] = await Promise.all([context.waitForEvent('page'), page.keyboard.press('F1')]);
  await help.waitForLoadState();
  assert.equal(new URL(help.url()).pathname.split('/').slice(-2).join('/'), 'help/crystals.html');
  await help.close();
  // 关闭 gives the focus back to the button that opened the planner.
  await page.keyboard.press('Enter');
  assert.equal(await page.isHidden('#planner'), true);
  assert.equal(await page.evaluate(() => document.activeElement.dataset.window), 'planner');
  // From the list: the second row by the arrow keys, Enter, and the focus in the crystal box.
  await page.keyboard.press('Enter');
  for (let i = 0; i < 8; i++) await page.keyboard.press('Tab');
  const grid = page.locator('#planner table').nth(0);
  assert.equal(await focused(), 'list 0');
  await page.keyboard.press('ArrowDown');
  assert.equal(await grid.getAttribute('aria-activedescendant'), await grid.locator('tbody tr').nth(1).getAttribute('id'));
  const second = await grid.locator('tbody tr').nth(1).getAttribute('data-crystal');
  await page.keyboard.press('Enter');
  assert.equal(await page.inputValue(box(ids.crystal)), second);
  assert.equal(await page.evaluate(() => document.activeElement.dataset.id), String(ids.crystal));
  assert.deepEqual(site.errors, []);
  await site.close();
});

test('an input the planner cannot read is named and the list stays', async () => {
  const site = await OpenSite(browser, 'file', { hash: '#rates=9600&planner=1' });
  const { page } = site;
  assert.equal(await page.isHidden('#planner'), false);
  const before = await Drawn(page);
  const to = page.locator('#planner .inputs input').nth(5);
  await to.fill('3000M');
  assert.match(await page.textContent('#planner .note'), /^频率为 1 到 2147483648 Hz/);
  assert.deepEqual(await Drawn(page), before);
  await site.close();
});

// The shared cases (tests/support/planner_cases.json, which tolmira-cli crystals, the Qt window and
// Tolmira.exe run too): the six inputs typed a key at a time, the ranking and the exact frequencies
// read from the page against tolmira-cli crystals for the same request.
for (const planCase of cases.cases) {
  test(`the shared case ${planCase.name}: the page ranks as tolmira-cli crystals does`, async () => {
    const site = await OpenSite(browser);
    const { page } = site;
    await page.click('[data-window="planner"]');
    const inputs = page.locator('#planner .inputs input');
    const typed = [planCase.rates, planCase.frame, planCase.ppm, planCase.peer, planCase.from, planCase.to];
    for (const [which, text] of typed.entries()) {
      await inputs.nth(which).selectText();
      await inputs.nth(which).pressSequentially(text);
    }
    assert.equal(await page.textContent('#planner .note'), '');
    const args = ['crystals', ...planCase.bauds.flatMap((baud) => ['--baud', String(baud)]), '--frame', planCase.frame,
                  '--crystal-ppm', planCase.ppm, '--peer-error', planCase.peer, '--from', planCase.from,
                  '--to', planCase.to, '--format', 'json'];
    const cli = Cli(args);
    assert.equal(cli.status, 0, cli.err);
    const want = JSON.parse(cli.out);
    const order = await page.evaluate(() => [...document.querySelectorAll('#planner .grid')[0].querySelectorAll('tbody tr')].map((row) => Number(row.dataset.crystal)));
    assert.deepEqual(order, want.crystals.map((crystal) => crystal.hz));
    const exact = await Exact(page);
    if (want.exact.length > 0) {
      assert.deepEqual(exact.map((line) => [Number(line.split(' ')[0]), line.endsWith('（常备）')]),
                       want.exact.map((frequency) => [frequency.hz, frequency.standard]));
    } else {
      assert.match(exact[0], new RegExp(`${want.nextExactAbove.hz} Hz`));
    }
    assert.deepEqual(site.errors, []);
    await site.close();
  });
}
