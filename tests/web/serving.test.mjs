// The page from its folder and from a local server, with everything else refused: it asks for
// nothing beyond its own files, works the same from both, and its files stay within their sizes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { statSync, readdirSync } from 'node:fs';

import { Launch, OpenSite, site, box, ids } from './browser.mjs';

const browser = await Launch();
test.after(() => browser.close());

for (const how of ['file', 'server']) {
  test(`from ${how === 'file' ? 'its folder' : 'a server on 127.0.0.1'}: its own files only`, async () => {
    const opened = await OpenSite(browser, how);
    const { page } = opened;
    await page.click(box(ids.solveBrg));
    await page.click(box(ids.generate));
    await page.click('[data-window="table"]');
    assert.equal(await page.inputValue(box(ids.brg)), '130.208');
    assert.match(await page.inputValue(box(ids.code)), /u0brg = 130-1;/);
    assert.deepEqual(opened.outside, []);
    const names = new Set(readdirSync(site));
    for (const url of opened.requested.filter((u) => u.startsWith(opened.base))) {
      assert.ok(names.has(decodeURIComponent(url.slice(opened.base.length)).split(/[?#]/)[0]), url);
    }
    // From a folder the module comes from the script beside the page; from a server, as itself.
    const module = how === 'file' ? 'tolmira-module.js' : 'tolmira.wasm';
    assert.ok(opened.requested.some((u) => u.endsWith(module)), module);
    assert.deepEqual(opened.errors, []);
    await opened.close();
  });
}

test('the module and the site within their sizes', () => {
  const size = (name) => statSync(`${site}/${name}`).size;
  assert.ok(size('tolmira.wasm') <= 200 * 1024, `tolmira.wasm is ${size('tolmira.wasm')} bytes`);
  const total = readdirSync(site).filter((name) => name !== 'help').reduce((sum, name) => sum + size(name), 0);
  assert.ok(total <= 400 * 1024, `the site is ${total} bytes`);
});
