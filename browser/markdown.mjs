// The help pages' Markdown as HTML, for the page: the few forms docs/help
// uses (headings, paragraphs with **strong**, `code` and [links](target),
// and indented code blocks), so the site builds with node alone. A form the
// help does not use is refused with its line, never passed on as text.

const kEscapes = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' };
const Escaped = (text) => text.replace(/[&<>"']/g, (c) => kEscapes[c]);

// One paragraph's text: everything escaped, the inline forms marked up.
function Inline(text) {
  const form = /\*\*([^*]+)\*\*|`([^`]+)`|\[([^\]]+)\]\(([^)\s]+)\)/g;
  let html = '', at = 0;
  for (const match of text.matchAll(form)) {
    html += Escaped(text.slice(at, match.index));
    const [, strong, code, label, target] = match;
    if (strong !== undefined) html += `<strong>${Inline(strong)}</strong>`;
    else if (code !== undefined) html += `<code>${Escaped(code)}</code>`;
    else html += `<a href="${Escaped(target)}">${Inline(label)}</a>`;
    at = match.index + match[0].length;
  }
  return html + Escaped(text.slice(at));
}

// A line that would open a block the help does not use.
const kOtherBlock = /^ {0,3}([-+*] |\d+[.)] |>|\||```|~~~|<|(\*\s*){3,}$|(-\s*){3,}$|(_\s*){3,}$|=+\s*$)/;

// markdown: the text; source: its name, for the messages.
export function MarkdownToHtml(markdown, source) {
  const lines = markdown.replace(/\r\n?/g, '\n').split('\n');
  let html = '';
  for (let k = 0; k < lines.length;) {
    const line = lines[k];
    if (/^\s*$/.test(line)) {
      ++k;
    } else if (/^ {4}/.test(line)) {
      const code = [];
      for (; k < lines.length && (/^ {4}/.test(lines[k]) || /^\s*$/.test(lines[k])); ++k)
        code.push(lines[k].slice(4));
      while (/^\s*$/.test(code[code.length - 1])) code.pop();
      html += `<pre><code>${Escaped(code.join('\n'))}\n</code></pre>\n`;
    } else if (/^ {0,3}#{1,6}( |$)/.test(line)) {
      const [, hashes, title] = line.match(/^ {0,3}(#{1,6})\s*(.*?)(\s+#+)?\s*$/);
      html += `<h${hashes.length}>${Inline(title)}</h${hashes.length}>\n`;
      ++k;
    } else if (kOtherBlock.test(line)) {
      throw new Error(`${source}:${k + 1}: not one of the help's Markdown forms (paragraph, heading, indented code): ${line}`);
    } else {
      const text = [];
      for (; k < lines.length && !/^\s*$/.test(lines[k]) && !/^ {0,3}#{1,6}( |$)/.test(lines[k]); ++k) {
        if (/ {2}$|\\$/.test(lines[k]))
          throw new Error(`${source}:${k + 1}: a line break inside a paragraph is not one of the help's forms`);
        text.push(lines[k].trim());
      }
      html += `<p>${Inline(text.join('\n'))}</p>\n`;
    }
  }
  return html;
}
