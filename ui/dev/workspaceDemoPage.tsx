import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { NotificationHost } from '../widgets';
import { WorkspaceDemo } from './WorkspaceDemo';
import '../assets/theme.css';

// The workspace and its widgets on their own. `?tool=` picks the demo tool id (each keeps its
// own stored layout); `?dark=1` shows the dark appearance.
const params = new URLSearchParams(location.search);
document.documentElement.classList.toggle('dark', params.get('dark') === '1');
const toolId = params.get('tool') === 'demo-b' ? 'demo-b' : 'demo-a';

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <WorkspaceDemo toolId={toolId} />
    <NotificationHost />
  </StrictMode>,
);
