// The window frame arrives with the shell; until then the entry page names the product.
export function App() {
  return (
    <main className="app">
      <h1>Brambix</h1>
    </main>
  );
}
