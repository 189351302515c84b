// layout.js: how large each pixel of the program is on the page (emscripten's pre-js, before
// web_host.js; also loaded by the page's tests). The main window fills the canvas, maximised, and
// picks its card size from its client area; the scale is the one at which the cards span the most
// of the page, fractional where the device pixel ratio is 2 or more (an unevenness of one device
// pixel is then below what the eye sees) and whole elsewhere.
var MorvaineLayout = (function () {
  'use strict';

  // The least canvas (the maximised window's framebuffer: its client area and its menu bar, with
  // the scroll bar beside it) for the large and the medium cards, from the client sizes at which
  // the program takes them, and the width that their ten columns span.
  const SCROLL_BAR = 16, MENU_BAR = 19;
  const CARD_SIZES = [
    { name: 'large', least: { width: 754 + SCROLL_BAR, height: 384 + MENU_BAR }, span: 754 },
    { name: 'medium', least: { width: 576 + SCROLL_BAR, height: 280 + MENU_BAR }, span: 576 },
  ];
  // The least screen the program's dialogs are shown whole on.
  const LEAST_SCREEN = { width: 600, height: 330 };
  // A larger card size is kept while its cards span at least this part of what a smaller one's do.
  const LARGER_KEPT = 0.85;

  function least(size) {
    return {
      width: Math.max(size.least.width, LEAST_SCREEN.width),
      height: Math.max(size.least.height, LEAST_SCREEN.height),
    };
  }

  // The scale and the canvas (in the program's pixels) for a page of `width` by `height` device
  // pixels; `forced` (1..4, 0 for none) asks for that scale, lowered (to a whole one where the
  // ratio is below 2) where the page would then hold less than the least screen.
  function choose(width, height, ratio, forced) {
    const fit = size => Math.min(width / size.width, height / size.height);
    // Whole where the ratio is below 2, unless even 1 is too large: the page then shrinks it.
    const allowed = s => (ratio >= 2 || s < 1 ? s : Math.floor(s));
    let scale;
    if (forced) {
      scale = Math.min(forced, allowed(fit(LEAST_SCREEN)));
    } else {
      let options = CARD_SIZES.map(size => {
        const s = allowed(fit(least(size)));
        return { scale: s, span: size.span * s };
      });
      // Whole pixels, where a card size has them, before larger cards shrunk.
      if (ratio < 2 && options.some(o => o.scale >= 1)) options = options.filter(o => o.scale >= 1);
      const best = Math.max(...options.map(o => o.span));
      scale = options.find(o => o.span >= LARGER_KEPT * best).scale;
    }
    // A hair more than exact, so that a page the scale divides exactly keeps its last pixel.
    return {
      scale,
      width: Math.floor(width / scale + 1e-6),
      height: Math.floor(height / scale + 1e-6),
    };
  }

  return { choose, CARD_SIZES, LEAST_SCREEN };
})();
if (typeof module !== 'undefined') module.exports = MorvaineLayout;
