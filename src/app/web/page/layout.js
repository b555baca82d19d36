// Where the page's own controls go, so that none covers the game's: the canvas fills the screen
// inside its safe areas and the game letterboxes its upright picture there; the ☰ button takes a
// bar the picture leaves free, or where there is none the canvas gives up a strip at the top.
// Sideways on a phone the picture is too small to read, so a hint asks to turn the phone.
'use strict';

const pageLayout = {
  // The game's picture and the ☰ button, in CSS pixels.
  kPictureWidth: 720,
  kPictureHeight: 1280,
  kButton: 44,
  kGap: 4,
  // Below this height a sideways picture's smallest text is under some 11 pixels.
  kReadableHeight: 720,
  sidewaysAccepted: false,

  apply() {
    const safe = document.getElementById('safe').getBoundingClientRect();
    const canvas = document.getElementById('canvas');
    const button = document.getElementById('menu-button');
    const need = this.kButton + 2 * this.kGap;
    const scale = Math.min(safe.width / this.kPictureWidth, safe.height / this.kPictureHeight);
    const barY = (safe.height - this.kPictureHeight * scale) / 2;
    const barX = (safe.width - this.kPictureWidth * scale) / 2;
    let top = safe.top;
    let height = safe.height;
    let at;
    if (barY >= need) {
      at = {x: safe.right - this.kGap - this.kButton, y: safe.top + (barY - this.kButton) / 2};
    } else if (barX >= need) {
      at = {x: safe.right - (barX + this.kButton) / 2, y: safe.top + this.kGap};
    } else {
      top += need;
      height -= need;
      at = {x: safe.right - this.kGap - this.kButton, y: safe.top + this.kGap};
    }
    Object.assign(canvas.style, {left: safe.left + 'px', top: top + 'px',
                                 width: safe.width + 'px', height: height + 'px'});
    Object.assign(button.style, {left: at.x + 'px', top: at.y + 'px'});

    const sideways = safe.width > safe.height && safe.height < this.kReadableHeight &&
                     matchMedia('(pointer: coarse)').matches;
    // "Play sideways anyway" holds until the phone is upright again.
    if (safe.height > safe.width) this.sidewaysAccepted = false;
    document.getElementById('turn').hidden = !sideways || this.sidewaysAccepted;
  },
};
pageLayout.apply();
// Before the game's own resize handler (registered later) reads the canvas's size.
window.addEventListener('resize', () => pageLayout.apply());
window.addEventListener('orientationchange', () => pageLayout.apply());
document.getElementById('play-sideways').addEventListener('click', () => {
  pageLayout.sidewaysAccepted = true;
  pageLayout.apply();
});
