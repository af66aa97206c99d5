// The page's one helper for building its controls: element(tag,
// attributes, ...children) makes an element; attributes named on... are
// listeners, true is a bare attribute, false and undefined are left out.
// A classic script, loaded before the page's others.
'use strict';

window.SurfacesDom = {
  element(tag, attributes, ...children) {
    const node = document.createElement(tag);
    for (const [key, value] of Object.entries(attributes || {})) {
      if (value === false || value === undefined) continue;
      if (key === 'class') node.className = value;
      else if (key.startsWith('on')) node.addEventListener(key.slice(2), value);
      else node.setAttribute(key, value === true ? '' : value);
    }
    for (const child of children) node.append(child);
    return node;
  },
};
