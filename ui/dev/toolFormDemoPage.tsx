import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { NotificationHost } from '../widgets';
import { ToolFormDemo } from './ToolFormDemo';
import '../assets/theme.css';
import './toolFormDemo.css';

// The form-panel frame on its own; `?dark=1` shows the dark appearance.
document.documentElement.classList.toggle('dark', new URLSearchParams(location.search).get('dark') === '1');

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <ToolFormDemo />
    <NotificationHost />
  </StrictMode>,
);
