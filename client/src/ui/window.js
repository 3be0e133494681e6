// #appWindow behaves as a desktop window drawn inside the page: a normal size
// centred in the viewport, maximised, closed behind the launcher, dragged by
// its title bar, resized from its four corners, kept inside a viewport that
// changes, with its drawn size in the title bar. Nothing of it is saved: every
// load starts in the normal size. The state is the window's classes: neither
// (normal), `maximized` or `closed`.

import { $, $$ } from '../core/dom.js';

// While the title bar is dragged: the pointer's start and the window's start.
let windowDrag = null;
// While a corner is dragged: the corner, the pointer's start and the box's start.
let windowResize = null;

function viewportSize() {
  return { W: window.innerWidth, H: window.innerHeight };
}

// The size label: the drawn box to the nearest pixel, as "1180 × 720".
function writeWindowSize() {
  const box = $('#appWindow').getBoundingClientRect();
  $('#windowDimension').textContent = `${Math.round(box.width)} × ${Math.round(box.height)}`;
}

// Puts explicit pixel values in place of the style sheet's centring shift.
function placeWindow(place) {
  const win = $('#appWindow');
  for (const key of ['left', 'top', 'width', 'height']) {
    if (key in place) win.style[key] = `${place[key]}px`;
  }
  win.style.transform = 'none';
}

// Holds a box of the given size inside the viewport; a box larger than the
// viewport stays pinned at 0.
function insideViewport(left, top, size) {
  const { W, H } = viewportSize();
  return {
    left: Math.min(Math.max(0, left), Math.max(0, W - size.width)),
    top: Math.min(Math.max(0, top), Math.max(0, H - size.height)),
  };
}

function normalWindow() {
  const win = $('#appWindow');
  win.classList.remove('maximized', 'closed');
  $('#appLauncher').classList.add('hidden');
  const { W, H } = viewportSize();
  const width = Math.max(300, Math.min(1180, W - 12));
  // A narrow viewport gets its full height less 12, without the 720 cap.
  const height = W <= 720 ? Math.max(360, H - 12) : Math.max(360, Math.min(720, H - 12));
  placeWindow({ left: Math.max(0, (W - width) / 2), top: Math.max(0, (H - height) / 2), width, height });
  writeWindowSize();
}

function maximizeWindow() {
  const win = $('#appWindow');
  win.classList.remove('closed');
  win.classList.add('maximized');
  $('#appLauncher').classList.add('hidden');
  Object.assign(win.style, { left: '0px', top: '0px', width: '100%', height: '100%', transform: 'none' });
  writeWindowSize();
}

// Hides the window behind the launcher; reopening starts again centred.
function closeWindow() {
  $('#appWindow').classList.add('closed');
  $('#appLauncher').classList.remove('hidden');
}

function capturePointer(el, event) {
  try {
    if (el.setPointerCapture) el.setPointerCapture(event.pointerId);
  } catch (error) {
    // no capture: moves arrive only while the pointer is over the element
  }
}

// One step of a corner resize, from the recorded start box.
function resizeWindowTo(event) {
  const { W, H } = viewportSize();
  const start = windowResize;
  const dx = event.clientX - start.x;
  const dy = event.clientY - start.y;
  const minWidth = Math.min(520, Math.max(300, W - 12));
  const minHeight = Math.min(430, Math.max(360, H - 12));
  let { left, top, width, height } = start;
  if (start.corner.includes('e')) width = start.width + dx;
  if (start.corner.includes('s')) height = start.height + dy;
  if (start.corner.includes('w')) {
    width = start.width - dx;
    left = start.left + dx;
  }
  if (start.corner.includes('n')) {
    height = start.height - dy;
    top = start.top + dy;
  }
  // Below the minimum a west or north corner gives the shortfall back, so
  // that the opposite edge stays where it was.
  if (width < minWidth) {
    if (start.corner.includes('w')) left -= minWidth - width;
    width = minWidth;
  }
  if (height < minHeight) {
    if (start.corner.includes('n')) top -= minHeight - height;
    height = minHeight;
  }
  width = Math.min(width, W);
  height = Math.min(height, H);
  left = Math.min(Math.max(0, left), W - width);
  top = Math.min(Math.max(0, top), H - height);
  placeWindow({ left, top, width, height });
  writeWindowSize();
}

// A viewport change: a maximised window fills the new viewport, a normal one
// keeps its size and is moved back inside, a closed one is left alone.
function windowViewportChanged() {
  const win = $('#appWindow');
  if (win.classList.contains('closed')) return;
  if (win.classList.contains('maximized')) {
    maximizeWindow();
    return;
  }
  const box = win.getBoundingClientRect();
  placeWindow(insideViewport(box.left, box.top, box));
}

export function initAppWindow() {
  const win = $('#appWindow');
  const bar = $('#appTitlebar');
  const maximized = () => win.classList.contains('maximized');
  const onButton = (event) => event.target instanceof Element && event.target.closest('button') !== null;
  const endPointer = () => {
    windowDrag = null;
    windowResize = null;
  };

  endPointer();
  normalWindow();

  $('#normalWindowBtn').onclick = normalWindow;
  $('#maxWindowBtn').onclick = maximizeWindow;
  $('#closeWindowBtn').onclick = closeWindow;
  $('#reopenApp').onclick = normalWindow;

  bar.addEventListener('dblclick', (event) => {
    if (onButton(event)) return;
    if (maximized()) normalWindow();
    else maximizeWindow();
  });
  bar.addEventListener('pointerdown', (event) => {
    if (event.button !== 0 || onButton(event) || maximized()) return;
    const box = win.getBoundingClientRect();
    windowDrag = { x: event.clientX, y: event.clientY, left: box.left, top: box.top };
    capturePointer(bar, event);
  });
  bar.addEventListener('pointermove', (event) => {
    if (!windowDrag) return;
    const box = win.getBoundingClientRect();
    const left = windowDrag.left + (event.clientX - windowDrag.x);
    const top = windowDrag.top + (event.clientY - windowDrag.y);
    placeWindow(insideViewport(left, top, box));
  });
  bar.addEventListener('pointerup', endPointer);
  bar.addEventListener('pointercancel', endPointer);

  // The handles lie above the title bar: a press on a top corner resizes and
  // never starts a drag.
  for (const handle of $$('[data-resize]', win)) {
    handle.addEventListener('pointerdown', (event) => {
      if (maximized()) return;
      event.preventDefault();
      event.stopPropagation();
      const box = win.getBoundingClientRect();
      windowResize = {
        corner: handle.dataset.resize,
        x: event.clientX,
        y: event.clientY,
        left: box.left,
        top: box.top,
        width: box.width,
        height: box.height,
      };
      capturePointer(handle, event);
    });
    handle.addEventListener('pointermove', (event) => {
      if (windowResize && windowResize.corner === handle.dataset.resize) resizeWindowTo(event);
    });
    handle.addEventListener('pointerup', endPointer);
    handle.addEventListener('pointercancel', endPointer);
  }

  // A closed window has no drawn size; reopening writes the label again.
  if (typeof ResizeObserver === 'function') {
    new ResizeObserver(() => {
      if (!win.classList.contains('closed')) writeWindowSize();
    }).observe(win, { box: 'border-box' });
  }
  window.addEventListener('resize', windowViewportChanged);
  writeWindowSize();
}
