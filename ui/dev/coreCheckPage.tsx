import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { CoreCheck } from './CoreCheck';
import '../assets/theme.css';
import './coreCheck.css';

// A page for checking the WebAssembly core in a real browser, in the page and in a worker.
createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <main className="app">
      <h1>Brambix</h1>
      <CoreCheck />
    </main>
  </StrictMode>,
);
