// A save file brought in from the ☰ menu: refused in the player's words when it is not a save,
// otherwise the player sees both saves (level, best level, when saved) and chooses before the
// progress here is replaced.
'use strict';

const importFlow = {
  kFile: '/tmp/import.ss',
  question: document.getElementById('question'),

  refuse(text, detail) {
    notice.show(text + ' Your progress is unchanged.', {detail, seconds: 8});
  },
  describe(save) {
    const level = 'Level ' + save.level +
                  (save.bestLevel > save.level ? ' (best ' + save.bestLevel + ')' : '');
    const date = save.savedAt === null ? 'never saved'
      : 'saved ' + new Date(save.savedAt).toLocaleString(undefined, {dateStyle: 'medium',
                                                                     timeStyle: 'short'});
    return level + ', ' + date;
  },
  async pick(file) {
    if (file.size > 64 * 1024 * 1024) {
      this.refuse('That file is far too large to be a save.', file.size + ' bytes');
      return;
    }
    Module.FS.writeFile(this.kFile, new Uint8Array(await file.arrayBuffer()));
    // The file's name says its campaign ("Blacksmithing.ss"); any other is the campaign shown's.
    this.fileName = file.name;
    const answer = JSON.parse(Module.ccall('sawdust_import_question', 'string',
                                           ['string', 'string'], [this.kFile, this.fileName]));
    if (answer.refused) {
      this.forget();
      this.refuse(answer.refused === 'notSave' ? 'That file is not a Sawdust & Sparks save.'
                                               : 'That file could not be read.', answer.detail);
      return;
    }
    if (!answer.current) {
      this.replace();  // nothing here yet to lose
      return;
    }
    document.getElementById('question-here').textContent = this.describe(answer.current);
    document.getElementById('question-file').textContent = this.describe(answer.imported);
    const older = answer.imported.savedAt !== null && answer.current.savedAt !== null &&
                  answer.imported.savedAt < answer.current.savedAt;
    document.getElementById('question-older').hidden = !older;
    this.question.hidden = false;
    document.getElementById('keep').focus();
  },
  keep() {
    this.question.hidden = true;
    this.forget();
  },
  replace() {
    this.question.hidden = true;
    const error = Module.ccall('sawdust_import', 'string', ['string', 'string'],
                               [this.kFile, this.fileName]);
    this.forget();
    if (error) {
      this.refuse('The save could not be stored in this browser.', error);
      return;
    }
    page.running = false;
    notice.show('Save imported. Starting it…');
    Module.sawdustFlush(() => location.reload());
  },
  forget() {
    try {
      Module.FS.unlink(this.kFile);
    } catch {}
  },
};
document.getElementById('keep').addEventListener('click', () => importFlow.keep());
document.getElementById('replace').addEventListener('click', () => importFlow.replace());
