// The shared cases of how a window follows its inputs (tests/support/window_cases.json, which the
// core's, the Qt and the Windows suites run too) on the page: the window opened by its button,
// each text typed over its input's selected text, a key at a time (a drop-down moved by Home and
// the arrows to the entry named), and then what the page shows
// read back against the core's view after the same keys (the site's module under Node): the
// note, each rejected input marked invalid and on the colour of a bad rating, the lists greyed
// while stale, every cell and the ratings worked out by hand; 使用, Enter and a double click
// taking nothing from stale lists; an exact frequency taken by 使用.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';

import { Launch, OpenSite, ModuleCore, box, ids, resources } from './browser.mjs';

const plain = (value) => JSON.parse(JSON.stringify(value));
const cases = JSON.parse(readFileSync(new URL('../support/window_cases.json', import.meta.url), 'utf8')).cases;
const browser = await Launch();
test.after(() => browser.close());
const ratings = { good: '0', marginal: '1', bad: '2' };
const templates = { table: resources.IDD_BAUD_TABLE, planner: resources.IDD_CRYSTAL_PLANNER };

function Drawn(page, key) {
  return page.evaluate((key) => {
    const section = document.getElementById(key);
    return {
      note: section.querySelector('.note').textContent,
      // Each input by its name in the address.
      inputs: Object.fromEntries([...section.querySelectorAll('.inputs [data-key]')].map((input) => [input.dataset.key, {
        invalid: input.getAttribute('aria-invalid') === 'true',
        background: getComputedStyle(input).backgroundColor,
        disabled: input.disabled,
        value: input.value,
      }])),
      greyed: [...section.querySelectorAll('table')].map((table) => table.classList.contains('stale')),
      lists: [...section.querySelectorAll('table')].map((table) => [...table.querySelectorAll('tbody tr')].map((row) =>
        [...row.children].map((cell) => ({ text: cell.textContent, rating: cell.dataset.rating })))),
      columns: [...section.querySelectorAll('table')].map((table) => table.querySelectorAll('thead th').length),
    };
  }, key);
}

for (const c of cases) {
  test(`the shared case ${c.name}: the page as the core's view has it`, async () => {
    const site = await OpenSite(browser);
    const { page } = site;
    if (c.crystal) await page.fill(box(ids.crystal), c.crystal);
    const before = await page.inputValue(box(ids.crystal));
    await page.click(`[data-window="${c.window}"]`);
    const section = page.locator(`#${c.window}`);
    assert.equal(await section.isVisible(), true);

    const core = await ModuleCore();
    core.Open();
    if (c.crystal) core.SetBox(ids.crystal, c.crystal);
    let view = plain(core.WindowOpen(templates[c.window]));
    for (const [key, text] of c.typed) {
      const which = view.inputs.findIndex((input) => input.key === key);
      const entries = view.inputs[which].choices;
      if (entries.length) {
        // The drop-down's first entry, then down to the one named.
        const list = section.locator(`.inputs select[data-key="${key}"]`);
        await list.focus();
        await page.keyboard.press('Home');
        for (const entry of entries) {
          if (entry.name === text) break;
          await page.keyboard.press('ArrowDown');
        }
        view = plain(core.WindowInput(which, text));
        continue;
      }
      const input = section.locator(`.inputs input[data-key="${key}"]`);
      await input.selectText();
      if (text === '') {
        await input.press('Backspace');
        view = plain(core.WindowInput(which, ''));
      }
      await input.pressSequentially(text);
      let prefix = '';
      for (const character of text) {
        prefix += character;
        view = plain(core.WindowInput(which, prefix));
      }
    }
    const drawn = await Drawn(page, c.window);
    assert.equal(drawn.note, view.note);
    const bad = 'rgb(246, 176, 176)';
    for (const input of view.inputs) {
      const shown = drawn.inputs[input.key];
      assert.equal(shown.invalid, input.rejected, input.key);
      assert.equal(shown.background === bad, input.rejected, input.key);
      assert.equal(shown.disabled, !input.counts, input.key);
      assert.equal(shown.value, input.text, input.key);
    }
    assert.deepEqual(drawn.greyed, view.lists.map(() => view.stale));
    assert.deepEqual(drawn.columns, view.lists.map((list) => list.columns.length));
    view.lists.forEach((list, l) => assert.deepEqual(drawn.lists[l].map((row) => row.map((cell) => cell.text)),
                                                     list.rows.map((row) => row.cells.map((cell) => cell.text))));
    for (const [row, column, text, rating] of c.expect.cells ?? []) {
      assert.equal(drawn.lists[0][row][column].text, text);
      assert.equal(drawn.lists[0][row][column].rating, ratings[rating], text);
    }
    const use = section.locator('button.use');
    if (c.use) {
      // 使用 not to be pressed, Enter on the list and a double click on its first row: nothing taken.
      assert.equal(await use.isDisabled(), true);
      const grid = section.locator('table').nth(0);
      await grid.focus();
      await page.keyboard.press('Enter');
      await grid.locator('tbody tr').nth(0).locator('th').dblclick({ force: true });  // greyed, it says it is disabled
      assert.equal(await section.isVisible(), true);
    }
    if (c.useExact !== undefined) {
      await section.locator('table').nth(1).locator('tbody tr').nth(c.useExact).locator('th').click();
      await use.click();
      assert.equal(await section.isHidden(), true);
    }
    assert.equal(await page.inputValue(box(ids.crystal)), c.expect.crystal ?? before);
    assert.deepEqual(site.errors, []);
    await site.close();
  });
}
