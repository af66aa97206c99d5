// The help pages' Markdown as the page shows it: each form the help uses,
// written out by hand, and the forms it does not use refused.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';

import { MarkdownToHtml } from '../markdown.mjs';
import { kRoot } from './pictures.mjs';

test('headings, paragraphs, strong, code, links and indented code', () => {
  const markdown = [
    '# fournet', '',
    '**Formula.** With the net\'s points P_ij',
    '  (i, j = 0..3) & `S(u, v)` < 1:', '',
    '    S(u, v) = Σ_i B_i(u) P_i', '',
    '      indented <more>', '', '',
    'the link [show the view window](program:show-view) "quoted"',
    '## Next ##',
  ].join('\n');
  assert.equal(MarkdownToHtml(markdown, 'x.md'), [
    '<h1>fournet</h1>',
    '<p><strong>Formula.</strong> With the net&#39;s points P_ij',
    '(i, j = 0..3) &amp; <code>S(u, v)</code> &lt; 1:</p>',
    '<pre><code>S(u, v) = Σ_i B_i(u) P_i', '', '  indented &lt;more&gt;', '</code></pre>',
    '<p>the link <a href="program:show-view">show the view window</a> &quot;quoted&quot;</p>',
    '<h2>Next</h2>', '',
  ].join('\n'));
});

test('a form the help does not use is refused with its line', () => {
  for (const [markdown, line] of [
    ['text\n\n- a list', 3], ['1. a numbered list', 1], ['> a quote', 1], ['```\ncode\n```', 1],
    ['| a | table |', 1], ['<b>html</b>', 1], ['a hard  \nbreak', 1], ['---', 1],
  ])
    assert.throws(() => MarkdownToHtml(markdown, 'x.md'), new RegExp(`^Error: x\\.md:${line}: `), markdown);
  // A number ending a sentence may begin a line within a paragraph.
  assert.equal(MarkdownToHtml('up to\n89. Then', 'x.md'), '<p>up to\n89. Then</p>\n');
});

test('every help page is in the forms the page converts', () => {
  const dir = join(kRoot, 'docs/help');
  for (const file of readdirSync(dir).filter((name) => name.endsWith('.md')))
    assert.match(MarkdownToHtml(readFileSync(join(dir, file), 'utf8'), file), /^<p>/, file);
});
