import { CoreCheck } from './CoreCheck';

// The window's content until the catalog and the tool frame arrive.
export function App() {
  return (
    <main className="app">
      <h1>Brambix</h1>
      <p className="lede">Developer utilities that run on this device. The tools are on their way.</p>
      <CoreCheck />
    </main>
  );
}
