// The page's elements found by selector, and the one toast.

export function $(selector, root = document) {
  return root.querySelector(selector);
}

export function $$(selector, root = document) {
  return Array.from(root.querySelectorAll(selector));
}

// The one toast: a new message replaces the one on show; it hides 2.4 s after
// the latest call.
export function toast(message, isError = false) {
  const el = $('#toast');
  el.textContent = message;
  el.className = isError ? 'toast err' : 'toast';
  clearTimeout(toast.timer);
  toast.timer = setTimeout(() => el.classList.add('hidden'), 2400);
}

// Puts the markup `html` into `el` as setting innerHTML would, but keeps
// every node that comes out the same: text that is not drawn anew is not
// shaped and laid out anew, so a page redrawn after a small change paints
// sooner. A kept node keeps whatever was bound to it, so this is for markup
// that nothing is bound to, over markup that the same drawing made.
export function patchHtml(el, html) {
  const fresh = document.createElement('template');
  fresh.innerHTML = html;
  patchChildren(el, fresh.content);
}

function patchChildren(target, source) {
  const now = target.childNodes;
  const next = Array.from(source.childNodes);
  if (now.length !== next.length) {
    target.replaceChildren(...next);
    return;
  }
  next.forEach((node, i) => {
    const kept = now[i];
    if (kept.isEqualNode(node)) return;
    if (kept.nodeType === Node.ELEMENT_NODE && kept.cloneNode(false).isEqualNode(node.cloneNode(false))) {
      patchChildren(kept, node);
    } else kept.replaceWith(node);
  });
}
