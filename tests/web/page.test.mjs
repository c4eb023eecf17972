// The page as a user meets it: each button from the start values, both messages with the focus
// and selection after them, the tab order, Enter, the code's download against tolmira-cli, the
// table against tolmira-cli's JSON, copying, the address, and a text too large for memory.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';

import { Launch, OpenSite, Cli, ModuleCore, box, ids, defaults, BoxTexts, TakeMessage, Focus, FocusAfterMessage } from './browser.mjs';

const browser = await Launch();
test.after(() => browser.close());

async function Fresh(options) {
  const site = await OpenSite(browser, 'file', options);
  await site.context.grantPermissions(['clipboard-read', 'clipboard-write']);
  return site;
}

test('the page opens as the window does, and each caption button solves its box', async () => {
  for (const [button, id, shown] of [[ids.solveBrg, ids.brg, '130.208'], [ids.solveBaud, ids.baud, '1.25e+006'],
                                     [ids.solveCrystal, ids.crystal, '153600']]) {
    const site = await Fresh();
    assert.deepEqual(await BoxTexts(site.page), defaults);
    assert.equal(await site.page.inputValue(box(ids.code)), '');
    await site.page.click(box(button));
    assert.equal(await site.page.inputValue(box(id)), shown);
    assert.equal(await TakeMessage(site.page), null);
    await site.close();
  }
});

test('the boxes take input before the module has loaded, and a button pressed then runs after', async () => {
  const site = await OpenSite(browser, 'file', { holdModule: true });
  const { page } = site;
  await page.fill(box(ids.crystal), '11059200');
  await page.click(box(ids.solveBrg));
  site.release();
  await page.waitForSelector('body[data-ready=true]');
  assert.equal(await page.inputValue(box(ids.crystal)), '11059200');
  assert.equal(await page.inputValue(box(ids.brg)), '72');
  await site.close();
});

test('both messages, then the focus in the box with its whole text selected', async () => {
  const site = await Fresh();
  const { page } = site;
  const rows = [
    { id: ids.baud, typed: 'abc', message: '请键入一个数。', after: '9600' },
    { id: ids.crystal, typed: '20 MHz', message: '请键入一个数。', after: '20000000' },
    { id: ids.divider, typed: '8.5', message: '请键入一个整数。', after: '1' },
  ];
  for (const row of rows) {
    await page.fill(box(row.id), row.typed);
    await page.click(box(ids.solveBrg));
    assert.equal(await TakeMessage(page), row.message, row.typed);
    // The solve still ran on the values held, and the rejected box shows its previous value.
    assert.equal(await page.inputValue(box(row.id)), row.after);
    assert.deepEqual(await FocusAfterMessage(page, row.id), { id: row.id, whole: true }, row.typed);
    // Enter on a rejected text: the message again, and the text stays as typed.
    await page.fill(box(row.id), row.typed);
    await page.press(box(row.id), 'Enter');
    assert.equal(await TakeMessage(page), row.message);
    assert.equal(await page.inputValue(box(row.id)), row.typed);
    assert.deepEqual(await FocusAfterMessage(page, row.id), { id: row.id, whole: true });
    await page.fill(box(row.id), row.after);
  }
  // Enter with every box valid says so, and changes nothing.
  await page.press(box(ids.baud), 'Enter');
  assert.equal(await TakeMessage(page), null);
  assert.equal(await page.textContent('#status'), '各数值均有效。');
  // 输出C程序 after a rejected text: the message, then the code; the box keeps the letters.
  await page.fill(box(ids.baud), 'abc');
  await page.click(box(ids.generate));
  assert.equal(await TakeMessage(page), '请键入一个数。');
  assert.equal(await page.inputValue(box(ids.baud)), 'abc');
  assert.match(await page.inputValue(box(ids.code)), /u0brg = 130-1;/);  // the count solved above
  await site.close();
});

test('Tab goes through the controls in the order of the template', async () => {
  const site = await Fresh();
  await site.page.focus(box(ids.crystal));
  const order = [ids.crystal];
  for (let i = 0; i < 8; i++) {
    await site.page.keyboard.press('Tab');
    order.push((await Focus(site.page)).id);
  }
  assert.deepEqual(order, [ids.crystal, ids.baud, ids.brg, ids.divider, ids.solveBrg, ids.solveBaud,
                           ids.solveCrystal, ids.code, ids.generate]);
  // Each box is named by its caption, as a screen reader finds it; the code box by its own name.
  for (const [name, id] of [['晶振频率', ids.crystal], ['波特率', ids.baud], ['U0BRG', ids.brg],
                            ['U0C0_CLK', ids.divider], ['C 程序', ids.code]]) {
    assert.equal(await site.page.getByRole('textbox', { name, exact: true }).getAttribute('data-id'), String(id), name);
  }
  await site.close();
});

test('the code box and its download hold the bytes tolmira-cli writes', async () => {
  const cases = [
    { boxes: { [ids.crystal]: '20000000', [ids.divider]: '1', [ids.brg]: '130.2083', [ids.baud]: '9600' } },
    { boxes: { [ids.crystal]: '11059200', [ids.divider]: '8', [ids.brg]: '9', [ids.baud]: '9600' } },
    { boxes: { [ids.crystal]: '-5.7', [ids.divider]: '16', [ids.brg]: '255.4', [ids.baud]: '9600' } },
  ];
  const site = await Fresh();
  const { page } = site;
  for (const c of cases) {
    for (const [id, text] of Object.entries(c.boxes)) await page.fill(box(id), text);
    await page.click(box(ids.generate));
    const args = ['code', `--crystal=${c.boxes[ids.crystal]}`, `--divider=${c.boxes[ids.divider]}`,
                  `--brg=${c.boxes[ids.brg]}`];
    for (const [encoding, cliEncoding] of [['gbk', 'gbk'], ['utf-8', 'utf8']]) {
      await page.selectOption('#encoding', encoding);
      const [download] = await Promise.all([page.waitForEvent('download'), page.click('#download')]);
      assert.equal(download.suggestedFilename(), 'uart0.c');
      const bytes = readFileSync(await download.path());
      const expected = Cli([...args, `--encoding=${cliEncoding}`], 'buffer');
      assert.equal(expected.status, 0);
      assert.deepEqual(bytes, expected.out, `${encoding} ${JSON.stringify(c.boxes)}`);
    }
    // What the box shows is that text, line for line.
    const shown = (await page.inputValue(box(ids.code))).replace(/\r?\n/g, '\r\n');
    assert.equal(shown, Cli([...args]).out);
  }
  await page.click('#copy-code');
  assert.equal((await page.evaluate(() => navigator.clipboard.readText())).replace(/\r?\n/g, '\r\n'),
               Cli(['code', '--crystal=-5.7', '--divider=16', '--brg=255.4']).out);
  await site.close();
});

test('复制自检代码 copies what tolmira-cli code --self-check 2 writes for the boxes, or says what they lack', async () => {
  const site = await Fresh();
  const { page } = site;
  await page.fill(box(ids.crystal), '18432000');
  await page.fill(box(ids.divider), '32');
  await page.fill(box(ids.baud), '3600');
  await page.click('[data-command]');
  await page.waitForFunction(() => document.querySelector('#status').textContent === '已复制。');
  const want = Cli(['code', '--crystal=18432000', '--baud=3600', '--divider=32', '--self-check=2']);
  assert.equal(want.status, 0);
  assert.equal((await page.evaluate(() => navigator.clipboard.readText())).replace(/\r?\n/g, '\r\n'), want.out);
  assert.equal(await page.inputValue(box(ids.brg)), '1');  // nothing written back
  // 8 at 18.432 MHz and 115200 counts 1.25, so 1: +25 %, which stops the build. The message
  // says so, naming the #error line, and the code is copied all the same, as tolmira-cli refuses it.
  await page.fill(box(ids.baud), '115200');
  await page.fill(box(ids.divider), '8');
  await page.evaluate(() => { document.querySelector('#status').textContent = ''; });
  await page.click('[data-command]');
  await page.waitForFunction(() => document.querySelector('#message').open);
  const told = await TakeMessage(page);
  assert.match(told, /^复制的自检代码会使编译停止：UART0_BAUD（生成时 115200）.*（实际误差 \+25\.00 %）。$/);
  await page.waitForFunction(() => document.querySelector('#status').textContent === '已复制。');
  const stops = Cli(['code', '--crystal=18432000', '--baud=115200', '--divider=8', '--self-check=2']);
  assert.equal(stops.status, 3);
  assert.match(stops.err, /would stop its build: the register value 0 gives 144000\.00 bit\/s, \+25\.00 %/);
  assert.ok((await page.evaluate(() => navigator.clipboard.readText())).startsWith('/* Tolmira 自检'));
  await page.fill(box(ids.crystal), '18432000.5');
  await page.click('[data-command]');
  assert.match(await TakeMessage(page), /^自检代码需要整数赫兹的晶振频率/);
  assert.deepEqual(site.errors, []);
  await site.close();
});

test('the table shows what tolmira-cli rates, under the budget typed', async () => {
  const site = await Fresh();
  const { page } = site;
  await page.fill(box(ids.crystal), '18432000');
  await page.click('[data-window="table"]');
  const budgets = [['', '', ''], ['8N1', '100', '1'], ['9E1', '0', '3.4']];
  for (const [frame, ppm, peer] of budgets) {
    const inputs = page.locator('#table .inputs input');
    await inputs.nth(0).fill(frame);
    await inputs.nth(1).fill(ppm);
    await inputs.nth(2).fill(peer);
    const args = ['table', '--crystal=18432000', '--format=json'];
    if (frame) args.push(`--frame=${frame}`, `--crystal-ppm=${ppm}`, `--peer-error=${peer}`);
    const json = JSON.parse(Cli(args).out);
    const cells = await page.evaluate(() => [...document.querySelectorAll('#table tbody tr')].map((row) =>
      [...row.children].map((cell) => ({ text: cell.textContent, rating: cell.dataset.rating }))));
    const ratings = { good: '0', marginal: '1', bad: '2' };
    json.rows.forEach((row, i) => {
      const rate = cells[Math.floor(i / 3)];
      const column = 1 + (i % 3) * 3;
      assert.equal(rate[0].text, String(row.baud));
      assert.equal(rate[column].text, row.count === null ? '—' : String(row.count), `${row.baud} /${row.divider}`);
      assert.equal(rate[column + 1].text, row.registerHex ?? '—');
      assert.equal(rate[column + 2].rating, ratings[row.rating], `${row.baud} /${row.divider} ${frame}`);
      if (row.best) assert.match(rate[10].text, new RegExp(`^分频 ${row.divider} [✓!×]$`));
    });
    assert.equal(cells.length * 3, json.rows.length);
  }
  // A frame out of range: the note says what it accepts, and the table stays.
  await page.locator('#table .inputs input').nth(0).fill('8X1');
  assert.match(await page.textContent('#table .note'), /帧格式为数据位 7、8 或 9/);
  // Copy puts the long form on the clipboard.
  await page.click('#table .copy');
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  assert.equal(copied.split('\n').filter(Boolean).length, 6 + 1 + 17 * 3);  // the crystal, the inputs, the header, the rows
  await site.close();
});

test('the address keeps the setting; one that does not parse is ignored with a note', async () => {
  const site = await Fresh();
  await site.page.fill(box(ids.baud), '115200');
  await site.page.click(box(ids.solveBrg));
  const hash = new URL(site.page.url()).hash;
  await site.close();

  const again = await Fresh({ hash });
  assert.deepEqual(await BoxTexts(again.page), { [ids.crystal]: '20000000', [ids.divider]: '1',
                                                  [ids.brg]: '10.8506', [ids.baud]: '115200' });
  await again.close();

  for (const bad of ['#crystal=%E0%A4%A', '#crystal=1&crystal=2', '#script=1', '#crystal']) {
    const site2 = await Fresh({ hash: bad });
    assert.equal(await site2.page.textContent('#status'), '地址中的设置无法读取，已忽略。', bad);
    assert.deepEqual(await BoxTexts(site2.page), defaults, bad);
    await site2.close();
  }
  // Markup in the address is a box's text, never part of the page.
  const markup = await Fresh({ hash: `#baud=${encodeURIComponent('<img src=x onerror=alert(1)>')}` });
  assert.equal(await markup.page.inputValue(box(ids.baud)), '<img src=x onerror=alert(1)>');
  assert.equal(await markup.page.locator('img[src=x]').count(), 0);
  await markup.page.click(box(ids.solveBrg));
  assert.equal(await TakeMessage(markup.page), '请键入一个数。');
  await markup.close();
});

test('a code box too large for the module gives 内存不足。 and keeps the numbers', async () => {
  const site = await Fresh();
  const { page } = site;
  await page.fill(box(ids.baud), '4800');
  await page.locator(box(ids.code)).evaluate((e) => { e.value = 'x'.repeat(4_000_000); });
  await page.click(box(ids.solveBrg));
  assert.equal(await TakeMessage(page), '内存不足。');
  assert.equal(await page.inputValue(box(ids.brg)), '260.417');
  // An ordinary text is taken again afterwards.
  await page.locator(box(ids.code)).evaluate((e) => { e.value = 'mine'; });
  await page.click(box(ids.solveBrg));
  assert.equal(await TakeMessage(page), null);
  assert.equal(await page.inputValue(box(ids.code)), 'mine');
  assert.deepEqual(site.errors, []);
  await site.close();
});

test('on a phone\'s width the code box moves below the fields, at its own size', async () => {
  const wide = await Fresh({ viewport: { width: 1000, height: 800 } });
  const wideBox = await wide.page.locator(box(ids.code)).boundingBox();
  await wide.close();
  const narrow = await Fresh({ viewport: { width: 360, height: 800 } });
  const code = await narrow.page.locator(box(ids.code)).boundingBox();
  const divider = await narrow.page.locator(box(ids.divider)).boundingBox();
  const generate = await narrow.page.locator(box(ids.generate)).boundingBox();
  assert.ok(code.y >= Math.max(divider.y + divider.height, generate.y + generate.height), 'below the fields');
  assert.equal(Math.round(code.width), Math.round(wideBox.width));
  assert.equal(Math.round(code.height), Math.round(wideBox.height));
  assert.ok(code.x + code.width <= 360, 'within the page');
  await narrow.close();
});

// The openers below the calculator are the list of windows', one each, and the window menu's
// other entries; no section is there without its opener.
test('the page opens exactly the windows of the list', async () => {
  const site = await Fresh();
  const { page } = site;
  const core = await ModuleCore();
  const keys = JSON.parse(JSON.stringify(core.Windows().map((entry) => entry.key)));  // the module's realm's array
  assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('[data-window]')].map((e) => e.dataset.window)), keys);
  const sections = await page.evaluate(() => [...document.querySelectorAll('section.window')].map((s) => s.id));
  assert.deepEqual(sections, keys.filter((key) => key !== 'about'));
  assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('[data-command]')].map((e) => Number(e.dataset.command))),
                   JSON.parse(JSON.stringify(core.MenuCommands().map((entry) => entry.command))));
  await site.close();
});

// At 420 px the table keeps each cell and each caption's line on one line, its grid scrolling
// sideways; the signs stand in slots of one width, so the error texts line up.
test('on a narrow page the table scrolls sideways and its cells keep to one line', async () => {
  const site = await Fresh({ viewport: { width: 420, height: 800 } });
  const { page } = site;
  await page.click('[data-window="table"]');
  const seen = await page.evaluate(() => {
    const grid = document.querySelector('#table .grid');
    const lineHeight = (cell) => parseFloat(getComputedStyle(cell).lineHeight) || 16;
    const cells = [...document.querySelectorAll('#table tbody td, #table tbody th')];
    const tall = cells.filter((cell) => cell.getBoundingClientRect().height > 2 * lineHeight(cell));
    const headers = [...document.querySelectorAll('#table thead th')];
    const captionLines = headers.map((th) => Math.round(th.getClientRects()[0].height / lineHeight(th)));
    // The errors of divider 1 (column 3): their texts end where their signs begin, all alike.
    const ends = [...document.querySelectorAll('#table tbody tr')].map((row) =>
      Math.round(row.children[3].querySelector('.sign').getBoundingClientRect().left));
    return { scrolls: grid.scrollWidth > grid.clientWidth, tall: tall.length, captionLines, ends };
  });
  assert.equal(seen.scrolls, true);
  assert.equal(seen.tall, 0);
  assert.ok(seen.captionLines.every((lines) => lines <= 3), JSON.stringify(seen.captionLines));
  assert.equal(new Set(seen.ends).size, 1, JSON.stringify(seen.ends));
  await site.close();
});

test('About and F1: the About box from its link, the help book\'s page of what is in front', async () => {
  const site = await Fresh();
  const { page, context } = site;
  await page.click('#open-about');
  assert.deepEqual(await page.locator('#about span.control').allTextContents(), ['Tolmira 1.0 版', 'Nuvet制作 2013-02-22']);
  assert.equal(await page.evaluate(() => document.activeElement.textContent), '确定');
  await page.keyboard.press('Enter');
  assert.equal(await page.locator('#about').evaluate((d) => d.open), false);

  const pageOpened = async (press) => {
    const [help] = await Promise.all([context.waitForEvent('page'), press()]);
    await help.waitForLoadState();
    const name = new URL(help.url()).pathname.split('/').slice(-2).join('/');
    await help.close();
    return name;
  };
  await page.focus(box(ids.baud));
  assert.equal(await pageOpened(() => page.keyboard.press('F1')), 'help/calculator.html');
  await page.fill(box(ids.divider), 'x');
  await page.click(box(ids.solveBrg));
  assert.equal(await pageOpened(() => page.keyboard.press('F1')), 'help/integer.html');
  assert.equal(await TakeMessage(page), '请键入一个整数。');
  await site.close();
});
