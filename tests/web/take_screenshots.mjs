// The page's screenshots for the README, taken by the tests' own browser: the calculator after
// 波特率 and 输出C程序, with the table open, at 1x (web.png) and 2x (web@2x.png).
//   TOLMIRA_SITE=SITE node take_screenshots.mjs OUT_DIR
import { renameSync } from 'node:fs';

import { Launch, OpenSite, box, ids } from './browser.mjs';

const [, , outDir] = process.argv;
const browser = await Launch();
for (const [scale, name] of [[1, 'web.png'], [2, 'web@2x.png']]) {
  const site = await OpenSite(browser, 'file', { viewport: { width: 760, height: 820 }, scale,
                                                  hash: '#crystal=11059200&baud=9600&brg=1&divider=1&frame=8N1&ppm=100&peer=1' });
  await site.page.click(box(ids.solveBrg));
  await site.page.click(box(ids.generate));
  await site.page.click('[data-window="table"]');
  await site.page.screenshot({ path: `${outDir}/${name}.tmp.png`, fullPage: true });
  renameSync(`${outDir}/${name}.tmp.png`, `${outDir}/${name}`);
  await site.close();
}
await browser.close();
