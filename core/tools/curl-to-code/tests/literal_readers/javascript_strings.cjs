// Prints every string literal of the JavaScript module on standard input, one per line in hex,
// as the TypeScript compiler's scanner reads them; fails on a syntax error.
const ts = require(require('node:path').resolve(process.argv[2]));
const source = require('node:fs').readFileSync(0, 'utf8');
const file = ts.createSourceFile('code.mjs', source, ts.ScriptTarget.Latest, true, ts.ScriptKind.JS);
if (file.parseDiagnostics.length > 0) {
  console.error(file.parseDiagnostics.map((d) => d.messageText).join('\n'));
  process.exit(1);
}
const visit = (node) => {
  if (ts.isStringLiteral(node) || ts.isNoSubstitutionTemplateLiteral(node)) {
    console.log(Buffer.from(node.text, 'utf8').toString('hex'));
  }
  ts.forEachChild(node, visit);
};
visit(file);
