// The program table against what a reader sees: the README presents every
// program, in the table's order, under the kind the page shows and with the
// name the menu shows; each has its help page and its reference pictures.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';

import { kGoldenDir, kProgramNames, kProgramTable, kRoot } from './pictures.mjs';

const readme = readFileSync(join(kRoot, 'README.md'), 'utf8');

test('the README presents the programs in the table\'s order, by their kinds and menu names', () => {
  const sections = [...readme.matchAll(/^### ([a-z0-9]+): (.+)$/gm)].map(([, name, kind]) => ({ name, kind }));
  assert.deepEqual(sections.filter(({ name }) => kProgramNames.includes(name)),
    kProgramTable.map(({ name, kind }) => ({ name, kind })));
  for (const { name, menuName } of kProgramTable)
    assert.ok(readme.includes(`| \`${name}\` | ${menuName} |`), `${name}'s menu name in the README's table`);
});

test('every program has its help page and its reference pictures', () => {
  for (const { name, referenceCases } of kProgramTable) {
    assert.ok(existsSync(join(kRoot, 'docs/help', `${name}.md`)), `${name}'s help page`);
    for (const { name: reference } of referenceCases)
      for (const file of [`${reference}.png`, `${reference}.raster.png`])
        assert.ok(existsSync(join(kGoldenDir, file)), file);
  }
});
