// The page's one line to the player. A notice about the running game goes after a few seconds,
// at the next tap anywhere, at the back gesture and when the game opens a window, so it never
// stays over what the player looks at; one shown while no game runs stays.
'use strict';

const notice = {
  box: document.getElementById('notice'),
  text: document.getElementById('notice-text'),
  detail: document.getElementById('notice-detail'),
  timer: 0,
  passing: false,

  // `detail`, for those who want the technical reason, shows in smaller type below.
  show(text, {detail = '', seconds = 0} = {}) {
    this.text.textContent = text;
    this.detail.textContent = detail;
    this.detail.hidden = !detail;
    this.box.hidden = false;
    this.passing = seconds > 0;
    clearTimeout(this.timer);
    if (seconds) this.timer = setTimeout(() => this.dismiss(), seconds * 1000);
  },
  dismiss() {
    if (!this.passing) return;
    clearTimeout(this.timer);
    this.box.hidden = true;
  },
};
// Before the tap reaches the game: a tap that opens a window finds the notice gone.
document.addEventListener('pointerdown', () => notice.dismiss(), true);
