export const SAMPLE_MARKDOWN = `# Markdown Preview

Write GitHub Flavored Markdown on the left. The preview on the right updates while you type.

## Lists and tasks

- [x] Tables and task lists
- [ ] Inline HTML such as <kbd>Ctrl</kbd> and H<sub>2</sub>O

## Table

| Feature | Supported |
| ------- | :-------: |
| Tables  | Yes       |
| HTML    | Yes       |

## HTML blocks

<details>
<summary>Select to open</summary>

<p>Details, summaries and other GitHub blocks render here too.</p>
</details>

## Code

\`\`\`javascript
function greet(name) {
  return \`Hello, \${name}!\`;
}
\`\`\`

> Remote images stay blocked until you select **Load images**.
`;
