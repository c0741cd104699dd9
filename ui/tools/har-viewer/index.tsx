import { HarViewer } from './HarViewer';

export default HarViewer;
