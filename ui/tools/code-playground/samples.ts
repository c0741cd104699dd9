export type Language = 'javascript' | 'html' | 'css';

export const LANGUAGES: readonly { value: Language; label: string }[] = [
  { value: 'javascript', label: 'JavaScript' },
  { value: 'html', label: 'HTML' },
  { value: 'css', label: 'CSS' },
];

export const SAMPLES: Record<Language, string> = {
  javascript: `// Write JavaScript here and select Run.
function greet(name) {
  return \`Hello, \${name}!\`;
}

console.log(greet('World'));

const numbers = [1, 2, 3, 4, 5];
const doubled = numbers.map((n) => n * 2);
console.log('Doubled:', doubled);

// Top-level await works.
async function fetchData() {
  return new Promise((resolve) => setTimeout(() => resolve({ status: 'ok' }), 100));
}
const response = await fetchData();
console.log('Response:', response);
`,
  html: `<!DOCTYPE html>
<html lang="en">
<head>
  <meta charset="UTF-8">
  <title>My Page</title>
  <style>
    body { font-family: system-ui, sans-serif; padding: 2rem; }
    h1 { color: #0d9488; }
  </style>
</head>
<body>
  <h1>Hello World</h1>
  <p>This is a small HTML page.</p>
  <button onclick="alert('Clicked!')">Click me</button>
</body>
</html>
`,
  css: `body {
  margin: 0;
  font-family: system-ui, sans-serif;
  background: #f8fafc;
}

.container {
  max-width: 960px;
  margin: 0 auto;
  padding: 2rem;
}

.button {
  padding: 0.5rem 1rem;
  border: none;
  border-radius: 6px;
  background: #0d9488;
  color: white;
  cursor: pointer;
}

.button:hover {
  background: #0f766e;
}
`,
};
