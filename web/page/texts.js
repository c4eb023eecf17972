// The page's own texts, for what only a page has; everything the windows show too comes from
// the core's templates and string table.
'use strict';
(function (Tolmira) {
  Tolmira.texts = {
    allValid: '各数值均有效。',
    badAddress: '地址中的设置无法读取，已忽略。',
    copied: '已复制。',
    copyFailed: '无法复制：浏览器不允许。',
    loadFailed: '计算核心未能加载：',
  };
})(globalThis.Tolmira = globalThis.Tolmira || {});
