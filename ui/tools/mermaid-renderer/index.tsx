import { MermaidRenderer } from './MermaidRenderer';

export default MermaidRenderer;
