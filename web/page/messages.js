// The calculator's messages as the windows show them: a modal dialog captioned with the
// program's name, a warning sign, the text and 确定; and a quiet line for the page's own notes.
'use strict';
(function (Tolmira) {
  class Messages {
    constructor(dialog, status) {
      this.dialog = dialog;
      this.status = status;
    }

    // Resolves once the message has been dismissed (确定, Enter, Space or Esc).
    Show(text) {
      this.dialog.querySelector('.text').textContent = text;
      return new Promise((resolve) => {
        this.dialog.addEventListener('close', () => resolve(), { once: true });
        this.dialog.showModal();
        this.dialog.querySelector('button').focus();
      });
    }

    Status(text) {
      this.status.textContent = text;
    }
  }

  Tolmira.Messages = Messages;
})(globalThis.Tolmira = globalThis.Tolmira || {});
